/*
 * Builds meshes out of faces, grids and other meshes, and derives their normals and bounds.
 * bounds() computes its box at the first call and keeps it; changed() drops both that box and the
 * display's copy. append() and computeNormals() end with changed(), and code that edits vertices
 * directly must call it too.
 */
#include "engine/render/mesh.h"

#include <glm/mat3x3.hpp>

#include "engine/render/color.h"

namespace skyrend {

void Mesh::addFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  // The cross product of the diagonals points to the side from which a, b, c, d run
  // counter-clockwise.
  const Vec3 normal = normalized(cross(c - a, d - b));
  const std::uint32_t first = add({a, normal, {0, 0}, color});
  add({b, normal, {1, 0}, color});
  add({c, normal, {1, 1}, color});
  add({d, normal, {0, 1}, color});
  addQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::joinGrid(int columns, int rows) {
  // The grid is the last columns * rows vertices, stored row by row. With 10 vertices, a grid of 3
  // by 2 begins at 4 and its first quad is 4, 5, 8, 7.
  const auto first = static_cast<std::uint32_t>(vertices.size()) - columns * rows;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const std::uint32_t corner = first + row * columns + column;
      addQuad(corner, corner + 1, corner + columns + 1, corner + columns);
    }
  }
}

void Mesh::append(const Mesh& other, const Mat4& transform, Color tint) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals perpendicular to their surfaces when the scale is uneven.
  const glm::mat3 forNormals = glm::transpose(inverse(linear));
  for (const Vertex& v : other.vertices) {
    add({transform * Vec4(v.position, 1), normalized(forNormals * v.normal), v.uv, v.color * tint});
  }
  // A mirroring transform turns triangles inside out, so their last two corners are swapped: 0, 1,
  // 2 becomes 0, 2, 1.
  const std::size_t flip = glm::determinant(linear) < 0 ? 1 : 0;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    addTriangle(first + other.indices[i], first + other.indices[i + 1 + flip],
                first + other.indices[i + 2 - flip]);
  }
  changed();
}

void Mesh::computeNormals() {
  for (Vertex& vertex : vertices) vertex.normal = {};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    // Left at its full length, twice the triangle's area, so that larger triangles weigh more in
    // the sum.
    const Vec3 byArea =
        cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    for (std::size_t k = i; k < i + 3; ++k) vertices[indices[k]].normal += byArea;
  }
  for (Vertex& vertex : vertices) {
    // A vertex in no triangle has a zero sum, which has no direction to normalize.
    vertex.normal = vertex.normal == Vec3() ? kUp : normalized(vertex.normal);
  }
  changed();
}

const Bounds& Mesh::bounds() const {
  if (!bounds_) {
    bounds_.emplace();
    for (const Vertex& vertex : vertices) bounds_->include(vertex.position);
  }
  return *bounds_;
}

void Mesh::changed() {
  bounds_.reset();
  gpu.data.reset();
}

Bounds Instances::boundsWith(const Mesh& mesh) const {
  const Bounds& one = mesh.bounds();
  const Vec3 farthest = glm::max(glm::abs(one.low), glm::abs(one.high));
  Bounds all;
  for (const Instance& instance : list) {
    // The radius of a circle about the vertical axis, so the box holds however an instance is
    // turned around it: extents of 3 and 4 give 5.
    const float reach = length(horizontal(farthest * instance.scale));
    all.include(instance.position + Vec3(-reach, one.low.y * instance.scale.y, -reach));
    all.include(instance.position + Vec3(reach, one.high.y * instance.scale.y, reach));
  }
  return all;
}

}  // namespace skyrend
