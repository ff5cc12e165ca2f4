// The buildings that missions have bombed: the templates "buildings/NAME". They belong to the Axis
// until a mission says otherwise.

#include "builders/geometry/mesh_shapes.h"
#include "builders/maps/structures.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/unit_damage.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace skyrend {
namespace {

constexpr float kHealth = 2000;  // one heavy bomb close by, or a few light ones
constexpr float kFooting = 3;    // m below the ground, for slopes
constexpr Color kBrick = Color::hex(0x8c4a36);
constexpr Color kSlate = Color::hex(0x4b5057);
constexpr Color kConcrete = Color::hex(0x8f8c84);
constexpr Color kSteel = Color::hex(0xb9bdb8);
constexpr Color kWindows = Color::hex(0x27323b);
constexpr Color kCinders = Color::hex(0x2e2a27);

// `addTo` draws the building around the origin, while `size` alone sets the collider and the yard.
// The two are not derived from each other, so a change to one needs the other checked.
struct Building {
  const char* name;
  Vec3 size;  ///< m, of what can be struck
  void (*addTo)(Mesh& mesh);
};

// The windows are one dark box through the whole shed, 0.2 m wider than it, so that it shows 0.1 m
// proud of both long walls. On a 13 m wall it reaches from about 6.2 to 9.4 m.
void addShed(Mesh& mesh, Vec3 base, Vec3 size, Color walls, Color roof) {
  addHouse(mesh, base, size, size.x / 4, walls, roof);
  const Vec3 band = base + kUp * (size.y * 0.6f);
  mesh.append(tinted(box(band, {size.x + 0.2f, size.y / 4, size.z - 4}), kWindows));
}

void addChimney(Mesh& mesh, Vec3 base, float height) {
  mesh.append(tinted(rod(base, base + kUp * height, 2.6f, 10, 1.6f), kBrick));
  // The sooty cap is wider than the tapered shaft and ends 0.2 m above it, so the brick does not
  // show through.
  mesh.append(tinted(rod(base + kUp * (height - 3), base + kUp * (height + 0.2f), 1.9f), kCinders));
}

void addFactory(Mesh& mesh) {
  // Four sheds of 14 m at a pitch of 14 m stand wall to wall and fill the 56 m given in
  // `kBuildings`. The chimneys rise far above the 16 m that can be struck.
  for (const float x : {-21.f, -7.f, 7.f, 21.f})
    addShed(mesh, {x, 0, 0}, {14, 13, 44}, kBrick, kSlate);
  for (const float x : {-14.f, 14.f}) addChimney(mesh, {x, 0, 25}, 46);
}

void addWarehouse(Mesh& mesh) {
  // Two sheds of 24 m leave an alley of 4 m; together they span 52 m.
  for (const float x : {-14.f, 14.f}) addShed(mesh, {x, 0, 0}, {24, 16, 56}, kConcrete, kBrick);
}

void addOilTanks(Mesh& mesh) {
  for (const float x : {-14.f, 14.f}) {
    for (const float z : {-14.f, 14.f}) addTank(mesh, {x, 0, z}, 23, 14, kSteel);
  }
}

constexpr std::array<Building, 3> kBuildings{{{"Factory", {56, 16, 50}, addFactory},
                                              {"Warehouse", {52, 21, 56}, addWarehouse},
                                              {"OilTanks", {52, 14, 52}, addOilTanks}}};

Mesh yard(const Building& building, Color color) {
  const Vec3 size(building.size.x + 16, kFooting, building.size.z + 16);
  // The slab shows 0.3 m above the ground and reaches 2.7 m below it, with a margin of 8 m around
  // the building.
  return tinted(box(kUp * (0.3f - kFooting / 2), size), color);
}

void buildRuin(const Building& building, Object& root) {
  constexpr int kHeaps = 26;
  RandomStream random;
  Mesh rubble = yard(building, kCinders);
  for (int i = 0; i < kHeaps; ++i) {
    // Heaps keep to 0.55 of the size from the middle: up to 30.8 m along x for the factory, whose
    // yard ends at 36 m.
    const Vec3 at = horizontal(random.insideUnitSphere()) * building.size * 0.55f;
    const Vec3 size(random.range(6, 15), random.range(4, 14), random.range(1, 6));
    const Color color = blend(kCinders, kBrick, random.range(0, 0.5f));
    // The boxes are centred at ground level, so about half of each heap is buried, and the tilt
    // makes it look fallen.
    rubble.append(
        placed(tinted(box({}, size), color), at, fromEuler(random.onUnitSphere() * 40.f)));
  }
  addPainted(root, std::move(rubble));
  effect("building_fire").instantiate(&root);
}

void buildIntact(const Building& building, const std::string& ruin, Object& root) {
  Mesh mesh = yard(building, kConcrete.scaled(0.8f));
  building.addTo(mesh);
  addPainted(root.addChild("Model"), std::move(mesh));
  // The collider sits on the root, beside the damage, and the model is a child.
  auto& walls = root.add<BoxCollider>();
  walls.center = kUp * (building.size.y / 2);
  walls.size = building.size;
  addLandDamage(Combatant(root, VehicleRole::Ai, Nation::Germany), UnitType::BUILDING, kHealth,
                Template::get(ruin));
}

}  // namespace

RESOURCES(targetBuildings) {
  for (const Building& building : kBuildings) {
    const std::string path = std::string("buildings/") + building.name;
    const std::string ruin = path + "_ruin";
    // The lambdas may hold `building` by reference because `kBuildings` lives as long as the
    // program. `ruin` is local to this pass of the loop and has to be copied.
    Template::define(ruin, [&building](Object& root) { buildRuin(building, root); });
    Template::define(path, [&building, ruin](Object& root) { buildIntact(building, ruin, root); });
  }
}

}  // namespace skyrend
