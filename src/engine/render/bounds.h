#pragma once

#include <array>

#include "engine/math/math.h"

namespace skyrend {

/// A box along the axes; empty until it includes a point.
struct Bounds {
  Vec3 low{kInfinity};
  Vec3 high{-kInfinity};

  static Bounds around(Vec3 center, Vec3 halfSize) {
    return {center - halfSize, center + halfSize};
  }

  bool empty() const { return low.x > high.x; }
  Vec3 center() const { return empty() ? Vec3() : (low + high) / 2.f; }
  Vec3 size() const { return empty() ? Vec3() : high - low; }
  void include(Vec3 point, float radius = 0) {
    low = glm::min(low, point - radius);
    high = glm::max(high, point + radius);
  }
  void include(const Bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
  }
  /// 0 inside.
  float distanceTo(Vec3 point) const { return distance(point, glm::clamp(point, low, high)); }
  Bounds transformed(const Mat4& matrix) const;
};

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
