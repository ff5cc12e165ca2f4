/*
 * Connects turrets with whoever works them. addTurret sets up the computer gunner, addFireControl
 * hangs a radar on the vehicle and files each turret under the sector it faces, and addGunnerSeat
 * adds the seat through which a turret is manned. Add the turrets before the fire control, which
 * sorts only those that it finds at that moment.
 */
#include "builders/weapons/turret_mounts.h"

#include "builders/vehicle_views.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/turrets/gun_group_manager.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

namespace {

constexpr float kQuickestCadence = 0.15f;  // s between a computer gunner's volleys
// The cadence is handed over as a share of this: an interval of 0.5 s gives 0.56 / 10 = 0.056, and
// the quickest guns stop at 0.015.
constexpr float kDefaultCadence = 10;      // s
constexpr float kReticleDistance = 400;    // m

// The first turret of a sector takes the single slot and later ones go to the list, so none is
// entered twice.
void join(Object& turret, Ref<Object>& group, std::vector<Ref<Object>>& furtherGroups) {
  if (group) {
    furtherGroups.emplace_back(turret);
  } else {
    group = turret;
  }
}

void assignSector(GunGroupManager& groups, GunTurretAIController& turret) {
  Object& mount = turret.object();
  const Vec3 facing = mount.forward();
  // The order decides: a wide traverse wins over any facing, and the sides are tested before front
  // and rear. A level mount turned 40 degrees to the right has x = 0.64 and still counts as front;
  // at 50 degrees, x = 0.77 makes it right.
  if (turret.maxYawAngle > 135) return join(mount, groups.gunGroup360, groups.gunGroups360);
  if (facing.x > 0.7f) return join(mount, groups.gunGroup_Right, groups.gunGroups_Right);
  if (facing.x < -0.7f) return join(mount, groups.gunGroup_Left, groups.gunGroups_Left);
  if (facing.z > 0) return join(mount, groups.gunGroup_Front, groups.gunGroups_Front);
  join(mount, groups.gunGroup_Rear, groups.gunGroups_Rear);
}

}  // namespace

GunTurretAIController& addTurret(Object& mount, Object& yaw, Object& pitch,
                                 MultipleGunShootManager& guns, const TurretArcs& arcs) {
  auto& turret = mount.add<GunTurretAIController>();
  turret.platformYaw = yaw;
  turret.platformPitch = pitch;
  turret.targetGunGroup = guns.object();
  turret.maxYawAngle = arcs.traverse;
  turret.minYawAngle = -arcs.traverse;
  // Pitch is positive downwards, so the signs swap: an elevation of 80 becomes a minimum of -80, a
  // depression of 10 a maximum of 10.
  turret.minPitchAngle = -arcs.elevation;
  turret.maxPitchAngle = arcs.depression;
  turret.rotateSpeed = 6;
  turret.GunAimCalcDelay = 0.4f;
  turret.aim_error_factor = 1;
  // A tenth over the gun's own interval, so that no volley comes too early for it.
  turret.fireSpeedFactor_Inv =
      std::max(kQuickestCadence, 1.12f * guns.shotInterval()) / kDefaultCadence;
  return turret;
}

void addFireControl(const Combatant& vehicle, float range, Name targetTag) {
  const RadarSheet allRound{
      .range = range, .fieldOfView = 360, .scanRate = 0.5f, .targetTag = targetTag};
  SimRadar& radar = *addRadar(vehicle.root.addChild("FireControl"), allRound).radar;
  radar.targetLayer = layerBit(layers::ofEnemy(vehicle.side));
  auto& groups = radar.object().add<GunGroupManager>();
  groups.simRadar = radar;
  for (const auto turret : vehicle.root.allBelow<GunTurretAIController>(Search::All)) {
    assignSector(groups, *turret);
  }
}

PlayableGunnerManager& addGunnerSeat(const Combatant& vehicle, Object& parent,
                                     GunTurretAIController& turret, Vec3 eye) {
  auto& seat = parent.addChild(turret.object().name() + " Seat").add<PlayableGunnerManager>();
  seat.gunnerTurretController = turret;
  seat.isRemote = vehicle.isObserver();
  // Other roles stop here: the cameras, the aim and the flight controls are only wired for a
  // player.
  if (!vehicle.isPlayer()) return seat;
  seat.acfControl = vehicle.find<SimAircraftControl>();
  seat.tCockpitCamMount = vehicle.root.findDescendant("CockpitCamMount");
  // Eye and aim point are children of the pitch platform, so both turn with the guns.
  seat.tGunnerCamMount = turret.platformPitch->addChild("GunnerEye", eye);
  seat.tGunAim = turret.platformPitch->addChild("GunnerAim", kForward * kReticleDistance);
  seat.isGunsightAlwaysOn = true;  // the guns have no sight of their own
  seat.yawSense = seat.pitchSense = 1;
  return seat;
}

}  // namespace skyrend
