#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "engine/math/math.h"

namespace skyrend {

/// A box along the axes; empty until it includes a point.
struct Bounds {
  /// The stretch of a ray that lies inside.
  struct Span {
    float enter = 0;
    float leave = 0;
    int enterAxis = -1;  ///< of the face that it enters by; -1 if it starts inside
  };

  Vec3 low{kInfinity};
  Vec3 high{-kInfinity};

  static Bounds around(Vec3 center, Vec3 halfSize) {
    return {center - halfSize, center + halfSize};
  }
  static Bounds between(Vec3 a, Vec3 b) { return {glm::min(a, b), glm::max(a, b)}; }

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
  Vec3 halfSize() const { return size() / 2.f; }
  Bounds grown(float by) const { return {low - by, high + by}; }
  /// What holds this box once it is turned about the origin and moved.
  Bounds placed(Vec3 position, Quat rotation) const;
  Bounds transformed(const Mat4& matrix) const;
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
