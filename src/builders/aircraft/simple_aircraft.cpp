// Airframes for the pilots that fly without the flight model; content/ai/ gives them their pilots.

#include "builders/aircraft/aircraft_build.h"
#include "builders/aircraft/combat/combat_build.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/unit_damage.h"
#include "builders/weapons/weapon_mounts.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "game/ai/simple/ai_fixed_wing_aircraft.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_damage_part_blow_up.h"
#include "game/flight/aircraft_master_setting.h"

namespace skyrend {
namespace {

/// Gear up and propellers turning.
void showInFlight(const AircraftParts& parts) {
  for (const AircraftParts::Gear& gear : parts.gear) gear.leg->setActive(false);
  for (const AircraftParts::Engine& engine : parts.engines) {
    // An engine without a propeller is passed over before its blades and disc are touched.
    if (!engine.propeller) continue;
    engine.blades->setActive(false);
    engine.disc->setActive(true);
  }
}

void addMotion(AircraftBuild& build) {
  build.root.setTag("Aircraft");
  build.root.add<AircraftMasterSetting>().isAI_Aircraft = true;
  build.root.add<Body>().kinematic = true;  // gunners lead it, and bombs leave it, by its velocity
  auto& flight = build.root.add<AI_FixedWing_Aircraft>();
  flight.charController = build.root.add<CharacterController>();
  flight.rotateSpeed = build.sheet.performance.stallSpeed * kKmhToMps;
  flight.maxFwdSpeed = build.sheet.performance.topSpeed * kKmhToMps;
  // Reads maxFwdSpeed, so it has to follow the line above. The aircraft starts out moving forward
  // at its minimum speed: a top speed of 400 km/h gives about 111 m/s, and so a minimum and a
  // start of about 83 m/s.
  flight.minSpeed = flight.moveDirection.z = 0.75f * flight.maxFwdSpeed;
  flight.minAGL = 300;
  flight.maxPitchAngle = 12;
  flight.maxBankAngle = 50;
}

void addBombsAndHealth(AircraftBuild& aircraft) {
  const CombatBuild build(aircraft);
  // Only the first loadout is hung, so the sheet has to list at least one.
  for (const StoreGroupSheet& group : build.armament.loadouts.front()) {
    addStores(build, build.root, StoreSheet::of(group.store), placesOf(build, group));
  }
  addLandDamage(build, build.sheet.bomber() ? UnitType::BOMBER1 : UnitType::AIR,
                healthOf(build.sheet), Template::get("wrecks/" + build.sheet.code));
  // The component is read back from the root, so it has to be there by now. Whatever explosion it
  // held gives way to this one.
  build.root.get<SimDamagePartBlowUp>()->explosion = effect("explosion_air");
}

void buildSimpleAircraft(const AircraftSheet& sheet, Object& root) {
  AircraftBuild build{sheet, VehicleRole::Ai, root, Airframe(sheet)};
  // This comes first because showInFlight works on build.parts, and no step before it is handed
  // the build.
  modelStage(build);
  showInFlight(build.parts);
  addMotion(build);
  addBombsAndHealth(build);
}

}  // namespace

RESOURCES(simpleAircraft) {
  for (const Node& entry : ContentFiles::read("simple_aircraft").entries()) {
    // The lambda keeps its own copy of the code, so it does not depend on the entry outliving the
    // loop. The sheet is looked up when the lambda runs.
    Template::define("ai/airframes/" + entry.text(), [code = entry.text()](Object& root) {
      buildSimpleAircraft(AircraftSheet::of(code), root);
    });
  }
}

}  // namespace skyrend
