/*
 * Draws a store from its sheet: an outline chosen by kind is turned about the long axis, then
 * fins, a band or dark glass are appended to the same mesh. Outlines are shares of length and
 * radius, so one set of rows fits every size of its kind. Meshes are kept by the store's code, so
 * a later sheet with the same code gets the mesh that was drawn first.
 */
#include "builders/weapons/store_model.h"

#include "builders/geometry/mesh_shapes.h"

namespace skyrend {

namespace {

constexpr int kSides = 12;
constexpr Color kLiveBand = Color::hex(0xd8b020);
constexpr Color kDarkGlass = Color::hex(0x15171a);

/// Rows of: share of the length from the nose, share of the radius.
std::vector<Vec2> outlineOf(StoreKind kind) {
  switch (kind) {
    case StoreKind::Bomb:
      return {{0, 0},     {0.03f, 0.42f}, {0.1f, 0.8f},   {0.2f, 1},
              {0.58f, 1}, {0.72f, 0.75f}, {0.95f, 0.15f}, {0.95f, 0}};
    case StoreKind::Napalm:
    case StoreKind::DropTank:
      return {{0, 0},         {0.04f, 0.45f}, {0.14f, 0.82f}, {0.32f, 1},
              {0.55f, 0.93f}, {0.8f, 0.55f},  {1, 0}};
    case StoreKind::Torpedo:
      return {{0, 0}, {0.015f, 0.6f}, {0.06f, 1}, {0.68f, 1}, {0.85f, 0.68f}, {1, 0.15f}, {1, 0}};
    case StoreKind::Rocket:
      return {{0, 0}, {0.06f, 0.7f}, {0.13f, 1}, {0.28f, 1}, {0.31f, 0.75f}, {1, 0.75f}, {1, 0}};
    case StoreKind::RocketPod:
      return {{0, 0}, {0, 0.92f}, {0.04f, 1}, {0.96f, 1}, {1, 0.92f}, {1, 0}};
    case StoreKind::HeatSeeker:
    case StoreKind::RadarGuided:
    case StoreKind::TvGuided: return {{0, 0}, {0.012f, 0.55f}, {0.06f, 1}, {1, 1}, {1, 0}};
  }
  return {};
}

/// A cross of four swept fins between two shares of the length.
void addFins(Mesh& mesh, const StoreSheet& store, float from, float to, float reach) {
  // Shares count from the nose at +z: on a store 4 m long, share 0.25 lies at z = 1 and share 1 at
  // z = -2.
  const auto z = [&](float share) { return (0.5f - share) * store.length; };
  const float span = reach * store.diameter / 2;
  const float tip = z(blend(from, to, 0.55f));
  const Mesh plate = extrude(
      {{0, z(from)}, {span, tip}, {span, z(to)}, {-span, z(to)}, {-span, tip}}, -0.006f, 0.006f);
  // Each plate reaches out on both sides of the body, so two of them make the four fins.
  for (const float roll : {45.f, -45.f}) {
    mesh.append(placed(plate, {}, fromEuler(0, 0, roll) * fromEuler(90, 0, 0)), Mat4(1),
                store.paint);
  }
}

Mesh drawStore(const StoreSheet& store) {
  const float radius = store.diameter / 2;
  const float nose = store.length / 2;
  std::vector<Vec2> outline;
  for (const Vec2 row : outlineOf(store.kind)) {
    // Turns a row into radius and z: at 2 m long and 0.4 m across, {0.2, 1} becomes (0.2, 0.6).
    outline.emplace_back(row.y * radius, nose - row.x * store.length);
  }
  Mesh mesh = tinted(revolve(outline, kSides), store.paint);
  const auto addRing = [&](float from, float to, float share, Color color) {
    const auto at = [&](float along) { return kForward * (nose - along * store.length); };
    mesh.append(rod(at(from), at(to), share * radius, kSides), Mat4(1), color);
  };

  // Kinds that return from here go without the band drawn after the switch; those that break get
  // it.
  switch (store.kind) {
    case StoreKind::Napalm:
    case StoreKind::DropTank: return mesh;
    // The rod sticks out by 0.3% of the length at both ends, so it shows as a dark disc on each
    // flat face.
    case StoreKind::RocketPod: addRing(-0.003f, 1.003f, 0.8f, kDarkGlass); return mesh;
    case StoreKind::Bomb: addFins(mesh, store, 0.7f, 1, 1.35f); break;
    case StoreKind::Torpedo: addFins(mesh, store, 0.88f, 0.98f, 1.1f); break;
    case StoreKind::Rocket: addFins(mesh, store, 0.82f, 1, 3); break;
    case StoreKind::HeatSeeker:
    case StoreKind::RadarGuided:
      addFins(mesh, store, 0.08f, 0.17f, 3.4f);
      addFins(mesh, store, 0.8f, 1, 4.6f);
      break;
    case StoreKind::TvGuided: addFins(mesh, store, 0.4f, 0.95f, 2.3f); break;
  }
  // 2% wider than the full radius, or the band would be hidden in the skin.
  addRing(0.21f, 0.24f, 1.02f, kLiveBand);
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> storeMesh(const StoreSheet& store) {
  static std::map<std::string, std::shared_ptr<Mesh>> meshes;
  std::shared_ptr<Mesh>& mesh = meshes[store.code];
  if (!mesh) mesh = std::make_shared<Mesh>(drawStore(store));
  return mesh;
}

}  // namespace skyrend
