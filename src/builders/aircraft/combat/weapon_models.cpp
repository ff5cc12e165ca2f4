/*
 * Builds the visible side of an aircraft's armament: cannon barrels, turret guns, racks and the
 * stores on show. Barrels and turrets are first placed in the model's axes, then hung on the
 * airframe part at that place, so that they leave with it. Turret models take their muzzles from
 * the same function as the gun sets, so rounds start where the barrels end.
 */
#include "builders/aircraft/combat/combat_build.h"
#include "builders/geometry/mesh_shapes.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/store_model.h"

namespace skyrend {

namespace {

constexpr Color kGunmetal = Color::hex(0x24262a);
constexpr Color kRack = Color::hex(0x5c6064);
constexpr float kTurretBarrelLength = 1.15f;  // m
constexpr float kTurretBarrelGap = 0.26f;     // m

// In metres, from a calibre in millimetres: 20 gives 0.034.
float barrelRadius(const GunSheet& gun) { return 0.012f + 0.0011f * gun.calibre; }

/// The part of the model that a thing at that place leaves with.
Object& carrierOf(const CombatBuild& build, Vec3 place) {
  const AircraftParts& parts = build.parts;
  if (place.z < build.airframe.tailJoint() && std::abs(place.x) < 1.5f) return *parts.rearFuselage;
  const Ref<Object> wing = place.x < 0 ? parts.left.wing : parts.right.wing;
  // Up to 1.2 half-widths from the middle still counts as fuselage, as does a place whose wing is
  // missing.
  const bool outboard = std::abs(place.x) > 1.2f * build.airframe.fuselage.at(0).halfWidth;
  return wing && outboard ? *wing : *parts.fuselage;
}

/// A child of the part there, placed in the model's axes.
Object& addAt(const CombatBuild& build, const std::string& name, Vec3 place, Quat rotation = {}) {
  Object& object = build.parts.model->addChild(name, place, rotation);
  // Only after the object is placed under the model, or its place would be read in the part's
  // axes.
  object.setParent(carrierOf(build, place));
  return object;
}

}  // namespace

void addGunBarrels(CombatBuild& build) {
  for (const GunGroupSheet& group : build.armament.guns) {
    const GunSheet& gun = GunSheet::of(group.gun);
    if (gun.calibre < 20) continue;  // machine guns lie flush with the skin
    const auto barrel = std::make_shared<Mesh>(
        tinted(rod(-kForward * 0.3f, kForward * 0.25f, barrelRadius(gun)), kGunmetal));
    for (const Vec3 muzzle : muzzlesOf(build, group))
      addPainted(addAt(build, "Cannon", muzzle), barrel);
  }
}

std::vector<Vec3> muzzlesOf(const TurretSheet& turret) {
  std::vector<Vec3> muzzles;
  for (int i = 0; i < turret.barrels; ++i) {
    // Centres the row: one barrel lies at 0, two at -0.13 and 0.13. The float divisor keeps the
    // half.
    muzzles.emplace_back(kTurretBarrelGap * (i - (turret.barrels - 1) / 2.f), 0,
                         kTurretBarrelLength);
  }
  return muzzles;
}

Object& addTurretModel(CombatBuild& build, const TurretSheet& turret) {
  const float radius = barrelRadius(GunSheet::of(turret.gun));
  Mesh guns;
  for (const Vec3 muzzle : muzzlesOf(turret)) {
    const Vec3 pivot = kRight * muzzle.x;
    guns.append(box(pivot + kForward * 0.1f, {0.07f, 0.1f, 0.5f}));
    // A thick sleeve covers three quarters of the length, and the thinner barrel runs on to the
    // muzzle.
    guns.append(rod(pivot, blend(pivot, muzzle, 0.75f), radius));
    guns.append(rod(pivot, muzzle, 0.55f * radius));
  }
  Object& mount = addAt(build, turret.name, {turret.x, turret.height, build.airframe.z(turret.at)},
                        fromEuler(0, turret.facing, 0));
  // addTurrets and addDoorGun look these nodes up as "Yaw/Pitch".
  addPainted(mount.addChild("Yaw").addChild("Pitch"), tinted(guns, kGunmetal));
  return mount;
}

void addRacks(CombatBuild& build, Object& parent, const StoreGroupSheet& group) {
  if (group.bay > 0) return;
  const StoreSheet& store = StoreSheet::of(group.store);
  Mesh racks;
  for (const Vec3 place : placesOf(build, group)) {
    // Reaches from 3 cm inside the store to 17 cm above its top, so it bridges the 10 cm gap and
    // ends inside the skin.
    racks.append(
        box(place + kUp * (store.diameter / 2 + 0.07f), {0.05f, 0.2f, 0.35f * store.length}));
  }
  addPainted(parent.addChild("Racks"), tinted(racks, kRack));
}

void addDisplayLoadouts(CombatBuild& build) {
  Object& all = build.parts.model->addChild("Loadouts");
  for (const std::vector<StoreGroupSheet>& groups : build.armament.loadouts) {
    Object& loadout = all.addChild("Loadout" + toText(all.childCount()));
    // The new child is already counted here, so only the first loadout shows. Its name was made
    // before that, so numbering starts at 0.
    loadout.setActive(all.childCount() == 1);
    for (const StoreGroupSheet& group : groups) {
      const StoreSheet& store = StoreSheet::of(group.store);
      addRacks(build, loadout, group);
      for (const Vec3 place : placesOf(build, group)) {
        addPainted(loadout.addChild(store.name, place), storeMesh(store));
      }
    }
  }
}

}  // namespace skyrend
