/*
 * Finds the axis-aligned box that holds a box once it is turned and moved; placed() builds the
 * matrix that transformed() applies.
 */
#include "engine/math/bounds.h"

namespace skyrend {

Bounds Bounds::transformed(const Mat4& matrix) const {
  // Otherwise an empty box would become a point at the matrix's translation.
  if (empty()) return {};
  const Vec3 half = size() / 2.f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return around(matrix * Vec4(center(), 1), reach);
}

Bounds Bounds::placed(Vec3 position, Quat rotation) const {
  Mat4 matrix = glm::mat4_cast(rotation);
  matrix[3] = Vec4(position, 1);
  return transformed(matrix);
}

}  // namespace skyrend
