#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/gpu_copy.h"

namespace skyrend {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;      ///< (0, 0) is a texture's top left corner
  Color color;  ///< multiplies the material's
};

/// Triangles as plain data, uploaded when first drawn. A front face runs clockwise, so its normal
/// is cross(b - a, c - a).
///
/// The library has "meshes/quad" (in the xy plane, seen from -z), "meshes/disc" (likewise),
/// "meshes/cube", "meshes/sphere" and "meshes/cylinder" (along y), all 1 m across.
class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  /// Returns its index.
  std::uint32_t add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }
  void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  /// A flat face with vertices of its own, clockwise from the texture's top left corner.
  void addFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});
  /// Joins the last `columns` x `rows` vertices, laid row by row like the pixels of a picture.
  void joinGrid(int columns, int rows);
  /// A mirroring transform keeps the faces outwards.
  void append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {});
  /// Smooth across the faces that share a vertex.
  void computeNormals();

  const Bounds& bounds() const;
  /// Call after changing a mesh that has been measured or drawn.
  void changed();

  mutable GpuCopy gpu;

 private:
  mutable std::optional<Bounds> bounds_;
};

/// One of many copies of a mesh, in the space of the renderer's object.
struct Instance {
  Vec3 position;
  float yaw = 0;  ///< degrees
  Vec3 scale{1};
  Color tint;
};

/// Copies that are drawn in one call. Fixed once drawn.
struct Instances {
  std::vector<Instance> list;
  mutable GpuCopy gpu;

  Bounds boundsWith(const Mesh& mesh) const;
};

}  // namespace skyrend
