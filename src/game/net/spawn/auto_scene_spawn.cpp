/*
 * Makes units for the room on the master and puts them in the right place on each device. The
 * spawner sends the pose along with the new unit, measured from its own sea level origin, and the
 * placement component on the unit unpacks it at start. The order and types of those values must
 * therefore stay the same on both sides.
 */
#include "game/net/spawn/auto_scene_spawn.h"

#include "game/ai/spawning/peer_checks.h"
#include "game/core/sea_level.h"

namespace skyrend {
namespace {

constexpr float kLeastDelay = 3;      // s
constexpr float kRespawnPeriod = 60;  // s

}  // namespace

COMPONENT(AutoSceneSpawn,
          FIELDS(isOfflineOnly, unit, delaySpawn, randomDelay, primaryTargetSideCode, sceneObj,
                 autoRespawnWhenDestroyed, autoDestroy, wayPoints, skillIndex),
          MESSAGES(SlowStart, AutoRespawn, AutoDestroy));

void AutoSceneSpawn::onStart() {
  if (isOfflineOnly && !Realtime::offline()) return object().destroy();
  // With the default fields this is 5 + 3 + 0 = 8 s after the start.
  callAfter("SlowStart", delaySpawn + kLeastDelay + randomRange(0, randomDelay));
}

void AutoSceneSpawn::SlowStart() {
  spawn();
  if (autoRespawnWhenDestroyed) repeat("AutoRespawn", kRespawnPeriod, kRespawnPeriod);
}

void AutoSceneSpawn::spawn() {
  if (!Realtime::isMaster()) return;
  const Vec3 here = object().position();
  const Quat facing = object().rotation();
  // The offset survives differing origins: a spawner at height 50 with its origin at height -20
  // sends 70, and a device whose origin is at height 10 puts the unit at 80.
  sceneObj = Realtime::instantiateForRoom(
      unit.path(), here, facing,
      {facing, here - seaLevelOrigin(), Realtime::serverTime(), primaryTargetSideCode});
  if (!sceneObj) return;
  if (!wayPoints.empty()) {
    sceneObj->broadcast("SetActionWaypoint", wayPoints);
    sceneObj->broadcast("SetSkillIndex", skillIndex);
  }
  // A respawn comes through here again, and the pending check keeps it from starting a second
  // timer.
  if (autoDestroy && !isPending("AutoDestroy")) repeat("AutoDestroy", 5, 2);
}

void AutoSceneSpawn::AutoRespawn() {
  if (!sceneObj) spawn();
}

void AutoSceneSpawn::AutoDestroy() {
  if (!sceneObj) object().destroy();
}

// Before anything on the unit looks for the ground.
COMPONENT(SceneObjectPlacement, ORDER(-100));

void SceneObjectPlacement::onStart() {
  const auto data = unpack<Quat, Vec3, double, int>(get<NetworkView>()->instantiationData());
  if (data) object().setPose(seaLevelOrigin() + std::get<Vec3>(*data), std::get<Quat>(*data));
}

COMPONENT(DisableIfNotMasterClient, FIELDS(target));

void DisableIfNotMasterClient::onStep() {
  // It undoes only its own work: a brain that has switched itself off stays so.
  const bool master = Realtime::isMaster();
  // wasMaster_ starts empty, so the first step with a target sets its state whichever role this
  // device has. While there is no target the role is not recorded, and a target set later is still
  // handled.
  if (target && std::exchange(wasMaster_, master) != master) target->setActive(master);
}

}  // namespace skyrend
