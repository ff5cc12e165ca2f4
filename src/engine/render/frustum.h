#pragma once

#include <array>

#include "engine/math/bounds.h"

namespace skyrend {

/// What a projection can see.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& worldToClip);

  /// May also be true for a box just outside a corner.
  bool touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace skyrend
