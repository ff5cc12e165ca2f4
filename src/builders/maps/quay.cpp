/*
 * Finds the shore nearest a given point, turns a quay to face the water there, and puts a slab,
 * sheds and cranes on it. The position comes from following the slope of `inlandAt`, and the same
 * slope then gives the direction. The blocks and houses are gathered into one mesh, while slab and
 * sheds also get box colliders; the cranes are only drawn.
 */
#include "builders/maps/quay.h"

#include "builders/maps/structures.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace skyrend {
namespace {

// In a quay's axes the water lies towards +x.
constexpr Vec3 kSlab{110, 8, 360};  // m
constexpr float kTop = 3;           // m above the water
constexpr Vec3 kShed{34, 11, 96};   // m

// Compares `inlandAt` 60 m to either side on both axes. The result has length 1, but shrinks
// towards zero where the land is nearly level, so nothing is divided by zero.
Vec2 seawardAt(const Geography& geography, Vec2 point) {
  const auto fall = [&](Vec2 step) {
    return geography.inlandAt(point - step) - geography.inlandAt(point + step);
  };
  const Vec2 slope(fall({60, 0}), fall({0, 60}));
  return slope / std::max(glm::length(slope), 1.f);
}

// Each step covers 0.7 of what `inlandAt` reports, to approach without overshooting: 100 m inland
// becomes about 30, then 9. From the water the value is negative and the step leads back to land.
Vec2 shoreNear(const Geography& geography, Vec2 point) {
  for (int i = 0; i < 8; ++i)
    point += seawardAt(geography, point) * (0.7f * geography.inlandAt(point));
  return point;
}

void addCrane(Mesh& mesh, Vec3 base) {
  constexpr Color kSteel = Color::hex(0x454c52);
  for (const Vec3 leg : {Vec3(-4, 0, -4), {4, 0, -4}, {-4, 0, 4}, {4, 0, 4}}) {
    addBlock(mesh, base + leg, {1.2f, 12, 1.2f}, kSteel);
  }
  addBlock(mesh, base + kUp * 12.f, {10, 1.5f, 10}, kSteel);
  addBlock(mesh, base + kUp * 13.5f, {4, 19, 4}, kSteel);
  addBlock(mesh, base + Vec3(10, 32.5f, 0), {46, 2.6f, 2.6f}, kSteel);
  addBlock(mesh, base + Vec3(-9, 28.5f, 0), {7, 4, 5}, Color::hex(0x8c4a3a));
  addBlock(mesh, base + Vec3(28, 18.5f, 0), {0.4f, 14, 0.4f}, kSteel);
}

}  // namespace

void addQuay(Object& map, const Geography& geography, Vec2 near) {
  const Vec2 shore = shoreNear(geography, near);
  const Vec2 seaward = seawardAt(geography, shore);
  // Forward runs along the shore, which turns the quay's +x to seaward.
  Object& quay =
      map.addChild("Quay", {shore.x, kTop, shore.y}, lookRotation({-seaward.y, 0, seaward.x}));
  quay.setLayer(layers::kBackground);

  auto mesh = std::make_shared<Mesh>();
  addBlock(*mesh, -kUp * kSlab.y, kSlab, Color::hex(0x8e8c82));
  addBox(quay, -kUp * kSlab.y, kSlab);
  for (const float z : {-118.f, 0.f, 118.f}) {
    const Vec3 shed(-8, 0, z);
    addHouse(*mesh, shed, kShed, 6, Color::hex(0x8a6a56), Color::hex(z == 0 ? 0x7d4a3a : 0x5c6166));
    addBox(quay, shed, kShed + kUp * 3.f);
    addCrane(*mesh, {kSlab.x / 2 - 8, 0, 0.85f * z});
  }
  MeshRenderer::addTo(quay, mesh, Material::lit({}, 0.15f));
}

}  // namespace skyrend
