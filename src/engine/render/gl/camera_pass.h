#pragma once

#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/flares.h"
#include "engine/render/gl/paint_pass.h"
#include "engine/render/gl/shadow_pass.h"

namespace skyrend {
class Projector;
}

namespace skyrend::gl {

/// Draws what a camera sees.
///
/// No one projection keeps depths apart from the gunsight to the horizon. So the view is cut into
/// slices by distance, each with a projection of its own and its share of the depth buffer's range.
class CameraPass {
 public:
  CameraPass(Programs& programs, PaintPass& paintPass);

  void draw(const Camera& camera, const Canvas& canvas);

 private:
  struct Slice {
    float nearest;   ///< m
    float farthest;  ///< m
    Vec2 depthRange;
    Mat4 eyeToClip;
  };

  void gather(const Camera& camera);
  void cutSlices();
  void clear(const Canvas& canvas) const;
  DrawState enter(const Slice& slice) const;
  bool shows(const Slice& slice, const Draw& draw) const;
  unsigned featuresOf(const Draw& draw) const;
  void drawMeshes(const Slice& slice, bool seeThrough);
  void project(const Slice& slice, const Projector& projector);
  void drawSky();

  Programs& programs_;
  PaintPass& paintPass_;
  ShadowPass shadowPass_;
  Flares flares_;
  BufferHandle viewBlock_;
  Material plainSky_;

  // Of the camera in hand.
  DrawList list_;
  std::optional<ViewLighting> lighting_;
  std::vector<Slice> slices_;
  Vec3 forward_;
  float shadowReach_ = 0;
  bool isMain_ = false;
  bool topRowFirst_ = false;
};

}  // namespace skyrend::gl
