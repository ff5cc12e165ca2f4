#include "builders/ships/ship_build.h"
#include "builders/weapons/turret_mounts.h"
#include "builders/weapons/unit_damage.h"
#include "builders/weapons/weapon_mounts.h"
#include "engine/physics/collider.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/radar_warning_emitter.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/flight/aircraft_master_setting.h"

namespace skyrend {
namespace {

constexpr float kFlakRange = 2200;  // m
constexpr float kTraverse = 120;    // degrees, short of the ship's own upperworks

/// A blast counts from the origin of a collider's object, and the hull's lies far from its ends.
void addEndCompartments(ShipBuild& build) {
  for (const float end : {-1.f, 1.f}) {
    Object& compartment =
        build.model.addChild("Compartment", {0, 1, 0.35f * end * build.sheet.hull.length});
    compartment.setLayer(layers::kBackground);
    compartment.add<SphereCollider>();
  }
}

/// Unlike a gunner's eyes, it shows on a warning receiver.
void addGunneryRadar(const Combatant& ship) {
  addFireControl(ship, kFlakRange);
  SimRadar& radar = *ship.find<SimRadar>();
  radar.object().add<SimRWRTrans>().simRadar = radar;
}

/// In salvos and at their full rate, a warship's guns let no torpedo bomber come within reach.
void paceGuns(Object& ship) {
  ship.add<GunTurretAISetFireRate>().fireRate = 0.085f;  // 0.85 s between a mounting's rounds
  for (const auto guns : ship.allBelow<MultipleGunShootManager>(Search::All)) {
    guns->alternateWeapon = true;
  }
}

}  // namespace

void combatStage(ShipBuild& build) {
  const Combatant ship(build.root, VehicleRole::Ai, build.sheet.nation);
  build.root.add<AircraftMasterSetting>().isAI_Aircraft = true;
  for (const ShipBuild::Gun& gun : build.guns) armTurret(ship, gun.sheet, gun.parts, kTraverse);
  if (!build.guns.empty()) addGunneryRadar(ship);
  paceGuns(build.root);
  addEndCompartments(build);
  addShipDamage(ship, build.sheet.health);
  spareOwnHull(ship);
}

}  // namespace skyrend
