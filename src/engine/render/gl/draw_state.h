#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"

namespace skyrend::gl {

/// Issues draws under one projection, and spares the library the changes that are none.
class DrawState {
 public:
  /// Geometry is moved to lie around the eye first, which keeps it precise far from the origin.
  /// Only a picture for the eye lets small things swell (see `Draw::swelling`); a shadow map
  /// does not.
  DrawState(Vec3 eye, const Mat4& eyeToClip, bool topRowFirst = false, bool forTheEye = false)
      : eye_(eye), eyeToClip_(eyeToClip), topRowFirst_(topRowFirst), forTheEye_(forTheEye) {}

  /// Readies the program with the material's values, blending and depth rules.
  void use(Program& program, const Material& material);
  void draw(const Draw& draw);

 private:
  Vec3 eye_;
  Mat4 eyeToClip_;
  bool topRowFirst_;
  bool forTheEye_;
  Program* program_ = nullptr;
  const Material* material_ = nullptr;
};

}  // namespace skyrend::gl
