/*
 * Arms a ground vehicle whose model already stands. combatStage has the turret armed, hands it
 * either to a gunner's seat or, for the Ai role, to fire control, and then adds the parts that
 * take damage. It works on the turret and hull that the model stage left in `build.parts`, and it
 * finds the "Drive" of the drive stage and the view of the controls stage through the root, so
 * those stages must have run. buildRuin stands apart: it runs the model stage alone on a build of
 * its own, then tilts and burns the result.
 */
#include "builders/ground/ground_build.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/turret_mounts.h"
#include "builders/weapons/unit_damage.h"
#include "builders/weapons/weapon_mounts.h"
#include "engine/physics/collider.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_engine_damage_manager.h"
#include "game/combat/service/reload.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/combat/turrets/tank_tail_cam_control.h"
#include "game/combat/weapons_manager.h"

namespace skyrend {
namespace {

constexpr float kFlakReach = 0.7f;      // of its rounds' range
constexpr float kSupplyInterval = 120;  // s
constexpr float kTankRange = 700;       // m

void seatThePlayer(GroundBuild& build, const Combatant& vehicle, GunTurretAIController& turret) {
  WeaponsManager& weapons = addWeaponsManager(vehicle);
  weapons.useFireCannon = false;
  PlayableGunnerManager& seat =
      addGunnerSeat(vehicle, *build.root.findChild("Weapons"), turret, build.sheet.turret.eye);
  seat.No_AI_control = true;
  addWeapon(weapons, seat.object());
  if (vehicle.isPlayer() && build.sheet.isAntiAircraft()) {
    weapons.object().add<ReloadAuto>().interval = kSupplyInterval;  // no service area serves it
  }
  // Only a player's vehicle that is not anti-aircraft got this view from the controls stage, so an
  // observer's copy and a flak gun skip the block.
  if (const auto view = vehicle.find<TankTailCamControl>()) {
    view->turretGunnerManager = seat;
    seat.isMainGun = true;
  }
}

/// The rear of the hull. A tank that is hit hard enough there stands where it is.
void addEngineBay(GroundBuild& build, const Combatant& vehicle) {
  constexpr float kProud = 0.02f;  // m, so that rounds find it before the hull
  constexpr float kShare = 0.3f;   // of the hull's length
  const Bounds hull = build.sheet.hull.bounds().grown(kProud);
  // The bay ends flush with the rear of the grown hull. At 6 m of length its centre lies 2.1 m
  // back and its box is 1.8 m long, so it spans from 1.2 m to 3 m behind the middle.
  Object& bay = build.parts.hull->addChild(
      "EngineBay", hull.center() - kForward * (hull.size().z * (1 - kShare) / 2));
  BoxCollider& box = bay.add<BoxCollider>();
  box.size = hull.size() * Vec3(1, 1, kShare);
  box.material = kMetalSurface;

  auto& part = bay.add<PartialDamageController>();
  auto& engine = bay.add<SimEngineDamageManager>();
  part.isRemote = engine.isRemote = vehicle.isObserver();
  part.simDamage = engine.simDamage = build.root.get<SimDamagablePart>();
  engine.goEngine = build.root.findChild("Drive");
  engine.smokeFlames = {effect("smoke_black")};
}

void addDamage(GroundBuild& build, const Combatant& vehicle) {
  const GroundSheet& sheet = build.sheet;
  addLandDamage(vehicle, sheet.armour, sheet.health,
                Template::get(GroundSheet::ruinPath(sheet.code)));

  const Bounds turret = sheet.turret.structure().bounds();
  // On the yaw object the box turns with the turret, and the sheet's turret bounds need no
  // conversion.
  BoxCollider& box = build.parts.turret.yaw->add<BoxCollider>();
  box.center = turret.center();
  box.size = turret.size();
  box.material = kMetalSurface;
  if (sheet.armour == UnitType::GND) return;

  constexpr float kPlate = 0.05f;  // m
  Bounds whole = sheet.hull.bounds();
  whole.include(turret.placed(sheet.turret.at, {}));
  // The bounds are measured from the ground but the root stands kRootHeight above it, so a centre
  // 1.2 m up becomes 0.2 m.
  addArmour(vehicle, whole.center() - kUp * GroundBuild::kRootHeight, whole.grown(kPlate).size());
}

}  // namespace

void combatStage(GroundBuild& build) {
  const Combatant vehicle(build.root, build.role, build.sheet.nation);
  GunTurretAIController& turret = armTurret(vehicle, build.sheet.turret, build.parts.turret);
  if (!build.isAi()) {
    seatThePlayer(build, vehicle, turret);
  } else if (build.sheet.isAntiAircraft()) {
    addFireControl(vehicle, kFlakReach * GunSheet::of(build.sheet.turret.gun.type).range);
  } else {
    addFireControl(vehicle, kTankRange, "Untagged");
  }
  addDamage(build, vehicle);
  if (build.sheet.isTank() && !build.isAi()) addEngineBay(build, vehicle);
  // Comes last, when the turret's box and the engine bay already have their colliders.
  spareOwnHull(vehicle);
}

void buildRuin(const GroundSheet& sheet, Object& root) {
  // The Ai role makes the model stage lower the model by kRootHeight, as under a live vehicle;
  // Display would leave it level with the root.
  GroundBuild build{sheet, VehicleRole::Ai, root};
  modelStage(build);
  build.parts.turret.base->setLocalEuler({4, 35, 7});
  build.parts.turret.pitch->setLocalEuler({12, 0, 0});
  burnOut(root);
  for (const char* name : {"fire", "smoke_black"}) effect(name).instantiate(&root);
}

}  // namespace skyrend
