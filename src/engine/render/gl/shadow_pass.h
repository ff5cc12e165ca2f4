#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/view_lighting.h"

namespace skyrend::gl {

/// The sun's shadows in two cascades: a fine one for the cockpit or the vehicle in front of the
/// camera, and one that reaches to the shadow distance.
class ShadowPass {
 public:
  explicit ShadowPass(Programs& programs) : programs_(programs) {}

  /// How far from the camera there are shadows; 0 if none.
  static float reach(const Camera& camera, const ViewLighting& lighting);
  /// Tells the shaders where the cascades will lie.
  void aim(const DrawList& list, ViewBlock& block, float reach);
  void draw(const DrawList& list, const ViewBlock& block);

 private:
  void resize(int side);

  Programs& programs_;
  TextureHandle map_;
  FramebufferHandle framebuffer_;
  int side_ = 0;  ///< texels, of one cascade
};

}  // namespace skyrend::gl
