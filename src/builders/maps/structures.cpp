/*
 * Builds simple buildings out of flat faces, appended to a mesh that the caller owns, so many can
 * share one. The shapes have bases at floor level and no undersides, apart from the tank, which is
 * a scaled library cylinder. Drawing and collision are separate: only `addBox` makes anything
 * solid.
 */
#include "builders/maps/structures.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/library.h"
#include "engine/physics/collider.h"

namespace skyrend {
namespace {

void addWalls(Mesh& mesh, Vec3 base, Vec3 size, Color color) {
  // The first corner is repeated at the end, so that the fourth wall closes the ring without a
  // wrapped index.
  static constexpr std::array<Vec3, 5> kCorners{
      {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec3 left = base + kCorners[i] * size;
    const Vec3 right = base + kCorners[i + 1] * size;
    mesh.addFace(left + kUp * size.y, right + kUp * size.y, right, left, color);
  }
}

// A triangle with vertices of its own, so that its shading stays flat. The order of the corners
// decides which way the normal points, and they must not lie in one line.
void addFacet(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
  const Vec3 normal = normalized(cross(b - a, c - a));
  const std::uint32_t first = mesh.add({a, normal, {}, color});
  for (const Vec3 corner : {b, c}) mesh.add({corner, normal, {}, color});
  mesh.addTriangle(first, first + 1, first + 2);
}

}  // namespace

BoxCollider& addBox(Object& object, Vec3 base, Vec3 size) {
  auto& box = object.add<BoxCollider>();
  box.center = base + kUp * (size.y / 2);
  box.size = size;
  return box;
}

void addBlock(Mesh& mesh, Vec3 base, Vec3 size, Color color) {
  addWalls(mesh, base, size, color);
  const auto top = [&](float x, float z) { return base + Vec3(x / 2, 1, z / 2) * size; };
  mesh.addFace(top(-1, 1), top(1, 1), top(1, -1), top(-1, -1), color);
}

void addHouse(Mesh& mesh, Vec3 base, Vec3 size, float roofHeight, Color walls, Color roof) {
  addWalls(mesh, base, size, walls);
  // The second pass flips both x and z, which is a half turn rather than a mirror image, so the
  // faces keep their winding and still look outwards.
  for (const float way : {1.f, -1.f}) {
    const auto eave = [&](float x, float z) {
      return base + Vec3(x * way / 2, 1, z * way / 2) * size;
    };
    const auto ridge = [&](float z) { return eave(0, z) + kUp * roofHeight; };
    mesh.addFace(ridge(-1), ridge(1), eave(1, 1), eave(1, -1), roof);
    addFacet(mesh, eave(-1, -1), ridge(-1), eave(1, -1), walls);
  }
}

void addHangar(Mesh& mesh, Vec3 base, Vec3 size, Color color) {
  constexpr int kPanels = 10;
  const auto onArch = [&](float x, int panel) {
    const float angle = 180.f * static_cast<float>(panel) / kPanels;
    // The power steepens the sides: the first joint, at 18 degrees, stands at 0.49 of the height
    // instead of 0.31. `abs` guards against a sine just below zero at 180 degrees, whose
    // fractional power would be NaN.
    return base + Vec3(x / 2, std::pow(std::abs(sinDeg(angle)), 0.6f), cosDeg(angle) / 2) * size;
  };
  const Vec3 toFront(-size.x / 2, 0, 0);
  for (int i = 0; i < kPanels; ++i) {
    mesh.addFace(onArch(1, i), onArch(1, i + 1), onArch(-1, i + 1), onArch(-1, i),
                 color.scaled(i % 2 ? 1 : 0.94f));
    // Both ends are closed by fans of triangles around the middle of the floor edge; the dark
    // block below then stands for the opening.
    addFacet(mesh, base + toFront, onArch(-1, i), onArch(-1, i + 1), color.scaled(1.15f));
    addFacet(mesh, base - toFront, onArch(1, i + 1), onArch(1, i), color.scaled(1.15f));
  }
  addBlock(mesh, base + toFront, {0.3f, size.y * 0.62f, size.z * 0.62f}, Color::hex(0x1c1e1f));
}

void addTank(Mesh& mesh, Vec3 base, float diameter, float height, Color color) {
  mesh.append(
      *Library<Mesh>::get("meshes/cylinder"),
      glm::scale(glm::translate(Mat4(1), base + kUp * (height / 2)), {diameter, height, diameter}),
      color);
}

}  // namespace skyrend
