#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace skyrend {

class TriangleTree;

/// Triangles for a MeshCollider. Do not change them once a collider uses them.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;  ///< three to a triangle; a convex collider needs none
  mutable std::shared_ptr<TriangleTree> tree;  ///< built at the first use, shared by all users
};

/// A grid of heights. Sample (column, row) lies at x = column · spacing, z = row · spacing. Each
/// cell is split along its diagonal from (column, row) to (column + 1, row + 1).
struct HeightField {
  int columns = 0;
  int rows = 0;
  float spacing = 1;           ///< m
  std::vector<float> heights;  ///< m, row after row

  float sample(int column, int row) const { return heights[row * columns + column]; }
  /// The height of the surface; beyond the edge, that of the edge.
  float heightAt(float x, float z) const;
};

/// The form of a collider at its object's scale, in its object's axes.
struct Geometry {
  enum class Kind { Box, Sphere, Capsule, Hull, Triangles, Heights, Plane };

  /// `height` is from tip to tip, along axis 0, 1 or 2.
  static Geometry capsule(Vec3 center, float radius, float height, int axis);

  Kind kind = Kind::Sphere;
  Vec3 center;
  Vec3 halfSize;  ///< of a box; for a capsule, from its centre to the centre of one cap
  float radius = 0;
  Vec3 scale{1};  ///< of a mesh
  std::shared_ptr<const CollisionMesh> mesh;
  std::shared_ptr<const HeightField> heights;
};

}  // namespace skyrend
