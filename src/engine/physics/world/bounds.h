#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "engine/math/math.h"

namespace skyrend {

/// A box along the axes.
struct Bounds {
  /// The stretch of a ray that lies inside.
  struct Span {
    float enter = 0;
    float leave = 0;
    int enterAxis = -1;  ///< of the face that it enters by; -1 if it starts inside
  };

  Vec3 low;
  Vec3 high;

  static Bounds around(Vec3 center, Vec3 halfSize) {
    return {center - halfSize, center + halfSize};
  }
  static Bounds between(Vec3 a, Vec3 b) { return {glm::min(a, b), glm::max(a, b)}; }
  Vec3 center() const { return (low + high) / 2.f; }
  Vec3 halfSize() const { return (high - low) / 2.f; }
  Bounds grown(float by) const { return {low - by, high + by}; }
  Bounds joined(const Bounds& other) const {
    return {glm::min(low, other.low), glm::max(high, other.high)};
  }
  /// What holds this box once it is turned about the origin and moved.
  Bounds placed(Vec3 position, Quat rotation) const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 half = halfSize();
    return around(
        position + axes * center(),
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z);
  }
  bool touches(const Bounds& other) const {
    return low.x <= other.high.x && high.x >= other.low.x && low.z <= other.high.z &&
           high.z >= other.low.z && low.y <= other.high.y && high.y >= other.low.y;
  }

  std::optional<Span> clip(const Ray& ray, float range) const {
    Span span{0, range};
    for (int axis = 0; axis < 3; ++axis) {
      const float origin = ray.origin[axis];
      if (ray.direction[axis] == 0) {
        if (origin < low[axis] || origin > high[axis]) return std::nullopt;
        continue;
      }
      const float toLow = (low[axis] - origin) / ray.direction[axis];
      const float toHigh = (high[axis] - origin) / ray.direction[axis];
      const float near = std::min(toLow, toHigh);
      if (near >= span.enter) span = {near, span.leave, axis};
      span.leave = std::min(span.leave, std::max(toLow, toHigh));
      if (span.enter > span.leave) return std::nullopt;
    }
    return span;
  }
};

}  // namespace skyrend
