#pragma once

#include <array>
#include <vector>

#include "engine/render/frustum.h"

namespace skyrend {
class Camera;
class Light;
}  // namespace skyrend

namespace skyrend::gl {

/// The block "View" of content/shaders/common.glsl.
struct ViewBlock {
  static constexpr int kLamps = 4;

  std::array<Mat4, 2> eyeToShadow;
  Vec4 eye;
  Vec4 toSun{0, 1, 0, 1};
  Vec4 sunLight;
  Vec4 ambientLight;
  Vec4 skyLight;
  Vec4 fogLight;
  Vec4 shadowTexels;
  std::array<Vec4, kLamps> lampPlace;
  std::array<Vec4, kLamps> lampLight;
  std::array<Vec4, kLamps> lampCone;
};

/// The lights and the air as one camera meets them.
struct ViewLighting {
  explicit ViewLighting(const Camera& camera);

  bool lampsReach(const Bounds& bounds) const;

  const Light* sun = nullptr;
  std::vector<const Light*> lamps;
  ViewBlock block;
};

}  // namespace skyrend::gl
