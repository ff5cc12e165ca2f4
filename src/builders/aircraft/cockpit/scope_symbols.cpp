// What the scopes, the telescope and the blackout are drawn with.

#include "builders/geometry/mesh_shapes.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

/// Flat and seen from -z, between the first and the last of the radii.
Mesh annulus(const std::vector<float>& radii) {
  return patch(radii, evenly(0, 360, 40), [](float radius, float angle) {
    return Vec3(sinDeg(angle), cosDeg(angle), 0) * radius;
  });
}

Mesh grid() {
  Mesh mesh;
  for (const float place : evenly(-0.5f, 0.5f, 4)) {
    mesh.append(box({place, 0, 0}, {0.008f, 1, 0}));
    mesh.append(box({0, place, 0}, {1, 0.008f, 0}));
  }
  return mesh;
}

/// Clear in the middle, and opaque from the radius 1 to far beyond the edge of any view.
Mesh tunnelVision() {
  Mesh mesh = annulus({0.25f, 0.45f, 0.7f, 1, 12});
  for (Vertex& vertex : mesh.vertices)
    vertex.color.a = smoothFraction(0.25f, 1, length(vertex.position));
  return mesh;
}

void paintBombSight(Painter& painter) {
  constexpr Color kWire = Color::hex(0xffb347);
  const Vec2 centre = painter.size() / 2.f;
  painter.ring(centre, centre.x - 2, 4, kWire);
  painter.ring(centre, 22, 2, kWire);
  for (const Vec2 out : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    painter.line(centre + out * 8.f, centre + out * (centre.x - 4), 2, kWire);
    for (const float along : evenly(0.2f * centre.x, 0.8f * centre.x, 3)) {
      const Vec2 across = Vec2(out.y, out.x) * 9.f;
      painter.line(centre + out * along - across, centre + out * along + across, 2, kWire);
    }
  }
}

}  // namespace

RESOURCES(scopeSymbols) {
  Library<Mesh>::add("meshes/scope/ring", [] {
    return std::make_shared<Mesh>(annulus({0.43f, 0.5f}));
  });
  Library<Mesh>::add("meshes/scope/thinRing", [] {
    return std::make_shared<Mesh>(annulus({0.485f, 0.5f}));
  });
  Library<Mesh>::add("meshes/scope/grid", [] { return std::make_shared<Mesh>(grid()); });
  Library<Mesh>::add("meshes/tunnelVision", [] { return std::make_shared<Mesh>(tunnelVision()); });
  Library<Texture>::add("textures/bombSight",
                        [] { return Texture::painted(768, 768, paintBombSight); });
}

}  // namespace skyrend
