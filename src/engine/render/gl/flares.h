#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"

namespace skyrend::gl {

/// Lens flares. Whether a source is hidden is asked in one picture and used in the next, so that
/// nobody waits for the answer.
class Flares {
 public:
  explicit Flares(Programs& programs);

  /// Adds the sprites of those whose source was in sight.
  void submit(DrawList& list) const;
  /// Tests the sources that lie between the two distances against the depths drawn so far.
  void probe(const Camera& camera, const Mat4& eyeToClip, float nearest, float farthest);

 private:
  Programs& programs_;
  Material sprites_;
  Material probe_;
};

}  // namespace skyrend::gl
