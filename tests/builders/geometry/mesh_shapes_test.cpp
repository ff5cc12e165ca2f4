/*
 * Checks solids made by the mesh builders by the volume that their triangles enclose. One table
 * pairs each mesh with the volume known from geometry, and a single loop measures them all. A
 * missing face, a reversed winding or a wrong size shows up as a wrong sum.
 */
#include "builders/geometry/mesh_shapes.h"

#include "support/test.h"

namespace skyrend {
namespace {

/// Negative if the faces look inwards, and wrong if any is missing.
float enclosedVolume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
    const Vec3 facing =
        cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    EXPECT_GE(dot(facing, corner(0).normal + corner(1).normal + corner(2).normal), -1e-6f);
    // Adds the signed tetrahedron between the origin and this triangle. What lies outside the
    // solid cancels out, so the box centred at (5, 1, 0) still measures 1 * 2 * 3 = 6.
    volume += dot(corner(0).position, facing) / 6;
  }
  return volume;
}

TEST(MeshShapes, SolidsAreClosedAndFaceOutwards) {
  const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const Hull ball({{1, 0, 0, 0}, {0, 1, 1, -1}, {-1, 0, 0, 0}});
  const std::vector<Vec3> apex(4, kForward);
  const std::vector<Vec3> base{{-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
  const std::tuple<const char*, Mesh, float> cases[] = {
      {"box", box({5, 1, 0}, {1, 2, 3}), 6},
      {"concave", extrude(clockwiseL, 2, 0), 6},
      {"rod", rod({1, 2, 3}, {1, 4, 3}, 1, 48), 2 * kPi},
      {"mirrored cone", mirrored(rod({}, {3, 0, 0}, 1, 48, 0.f)), kPi},
      {"ellipsoid", ellipsoid({}, {2, 4, 2}, 48), 8 * kPi / 3},
      {"hull", loft(ball, 0.05f, 48), 4 * kPi / 3},
      {"rings", faceted(loft({apex, base})), 4.f / 3},
      {"tube", tube({{0, 0, -1}, {}, {0, 0, 1}}, 1, 48), 4 * kPi / 3},  // a third is in its ends
  };
  for (const auto& [name, mesh, volume] : cases) {
    SCOPED_TRACE(name);
    // Two percent leaves room for 48 flat sides standing in for a circle.
    EXPECT_NEAR(enclosedVolume(mesh), volume, 0.02f * volume);
  }
}

}  // namespace
}  // namespace skyrend
