/*
 * Takes the six planes of a view from its matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace skyrend {

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  // Clip space keeps -w <= x <= w, so the rows give w + x >= 0 and w - x >= 0, then the same for y
  // and z.
  for (int i = 0; i < 6; ++i) planes_[i] = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
}

bool Frustum::touches(const Bounds& bounds) const {
  if (bounds.empty()) return false;
  const Vec4 center(bounds.center(), 1);
  const Vec3 half = bounds.size() / 2.f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // Tests the corner that lies farthest along the plane's normal; if even that is behind, the
    // whole box is.
    return dot(plane, center) + dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace skyrend
