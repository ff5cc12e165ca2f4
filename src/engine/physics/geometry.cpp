/*
 * Reads heights off a height field's triangles, and builds capsules.
 */
#include "engine/physics/geometry.h"

#include <algorithm>

namespace skyrend {

float HeightField::heightAt(float x, float z) const {
  const float across = clamp(x / spacing, 0, static_cast<float>(columns - 1));
  const float along = clamp(z / spacing, 0, static_cast<float>(rows - 1));
  // The far edge belongs to the last cell: with 5 columns, across 4 gives column 3 and u 1.
  const int column = std::min(truncateToInt(across), columns - 2);
  const int row = std::min(truncateToInt(along), rows - 2);
  const float u = across - static_cast<float>(column), v = along - static_cast<float>(row);

  const float first = sample(column, row), last = sample(column + 1, row + 1);
  // The larger of u and v tells which triangle holds the point.
  const float corner = u > v ? sample(column + 1, row) : sample(column, row + 1);
  return first + (corner - first) * std::max(u, v) + (last - corner) * std::min(u, v);
}

Geometry Geometry::capsule(Vec3 center, float radius, float height, int axis) {
  Vec3 toCap;
  // Height 2 and radius 0.5 give 0.5; a height under two radii leaves a sphere.
  toCap[axis] = std::max(height / 2 - radius, 0.f);
  return {.kind = Kind::Capsule, .center = center, .halfSize = toCap, .radius = radius};
}

}  // namespace skyrend
