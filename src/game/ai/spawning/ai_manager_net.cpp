/*
 * Builds a full vehicle beneath a network proxy and keeps its copies on the other devices in step.
 * The proxy reads its instantiation data, waits, builds the actor and hands it way points, team,
 * skill and weapons; from then on a periodic check looks for the actor's disappearance. Damage
 * reported by the actor goes out as RPC_ calls, and their handlers pass it to the local actor
 * through tellActor, which does nothing while there is no actor. The damage relays also wait for
 * isAct, which SlowStart sets.
 */
#include "game/ai/spawning/ai_manager_net.h"

#include "engine/physics/body.h"
#include "game/ai/mission/way_point_ai.h"
#include "game/ai/spawning/ai_group_spawn_net.h"
#include "game/ai/spawning/peer_checks.h"
#include "game/core/sea_level.h"

namespace skyrend {
namespace {

constexpr float kBuildDelay = 5;    // s after the proxy's start
constexpr float kSettlingTime = 5;  // s more, until the actor has all its parts
constexpr float kCheckPeriod = 2;   // s

}  // namespace

COMPONENT(AIManagerNET,
          FIELDS(actorPrefab, actor, isRemote, InitialSpeed, isAct, waypoints, skillLevel, wpIndex,
                 fuelLoadPercent, teamID, skinSelect),
          MESSAGES(spawnUnit, SetWaypoints, SetSkillLevel, SetAIWeapon, SetTeamID, SetHome,
                   Instantiate, SlowStart, SlowUpdate, _BreakAway, _EngineDamage, _EngineFailed,
                   Explode_REMOTE, ExecutePropDamage_NAME, ExecutePropDamage_REMOTE,
                   Sync_AI_Waypoint, RPC_Destroyed, RPC_BreakAway, RPC_EngineDamage,
                   RPC_EngineFailed, RPC_Explode, RPC_ExecutePropDamage_REMOTE,
                   RPC_Sync_AI_Waypoint));

void AIManagerNET::onStart() {
  readInstantiationData();
  // Ten seconds in all, five to the build and five for settling; until then, damage reports stay
  // on this device.
  callAfter("SlowStart", kBuildDelay + kSettlingTime);
  // The check must not start before the build, because SlowUpdate takes an empty actor for a lost
  // one. Instantiate starts it instead.
  if (!actor) return callAfter("spawnUnit", kBuildDelay);
  adoptActor();
  repeat("SlowUpdate", kCheckPeriod, kCheckPeriod);
}

void AIManagerNET::readInstantiationData() {
  // The order of types here must match the tie below. A list of another length or type is refused
  // whole, and the fields keep their values.
  const auto data = unpack<std::string, float, int, Vec3, Quat, float, int>(
      get<NetworkView>()->instantiationData());
  if (!data) return;
  Vec3 position;
  Quat rotation;
  std::tie(teamID, skillLevel, wpIndex, position, rotation, fuelLoadPercent, skinSelect) = *data;
  object().setPose(seaLevelOrigin() + position, rotation);
}

void AIManagerNET::spawnUnit() {
  // The timer and AI_Multiplayer_Boss_Controller::InitMission can both ask for the build; an
  // existing actor makes the later request do nothing.
  if (!actor && actorPrefab) send("Instantiate");
}

Routine AIManagerNET::Instantiate() {
  logInfo("************************ Instantiate {}", teamID);
  // Way points are not in the instantiation data, so they come from the first group spawner here
  // with the same team id. Without a match, those already set remain.
  for (const Ref<AIGroupSpawnNET> spawner : Scene::all<AIGroupSpawnNET>()) {
    if (spawner->teamID != teamID) continue;
    waypoints = spawner->wayPoints;
    break;
  }
  actor = actorPrefab.instantiate(object().position(), object().rotation(), &object());
  makeTemplatesNamedBy({actor.get()});  // its rounds' strikes, before its first shot
  const Ref<Body> body = actor->get<Body>();
  if (body && InitialSpeed > 0) body->velocity = actor->forward() * InitialSpeed;
  adoptActor();
  tellActor("SetWaypoints", waypoints);
  tellActor("SetTeamID", teamID);
  tellActor("SetSkillLevel", skillLevel);
  tellActor("SetAIWeapon", wpIndex);

  co_await seconds(kSettlingTime);
  tellActor("SetFuelLoadPercent", fuelLoadPercent);
  tellActor("applySkin", skinSelect);
  // After a rebuild the check may still be running, and a second one beside it would double the
  // calls.
  if (!isPending("SlowUpdate")) repeat("SlowUpdate", kCheckPeriod, kCheckPeriod);
}

void AIManagerNET::adoptActor() {
  // Never reset, so awaitsActor() tells a unit not yet built from one that has lost its actor.
  built_ = true;
  isRemote = !get<NetworkView>()->isMine();
  send("ActorBuilt", actor);
  if (const Ref<Object> above = object().parent()) above->sendUp("ActorBuiltBelow", actor);
}

// Runs on each device, so whichever loses its actor first has the unit removed for all. Outside a
// room there is nobody to call, and the removal is handled locally.
void AIManagerNET::SlowUpdate() {
  if (actor) return;
  if (!Realtime::inRoom()) return RPC_Destroyed();
  get<NetworkView>()->call("RPC_Destroyed", CallTarget::All);
}

void AIManagerNET::RPC_Destroyed() {
  // Where the actor still exists it is told of its end; the proxy itself is then destroyed by the
  // master alone.
  tellActor("TotalDamage");
  if (Realtime::isMaster()) Realtime::destroy(object());
}

void AIManagerNET::tellActor(Name message, const Value& argument) {
  if (actor) actor->broadcast(message, argument);
}

void AIManagerNET::relay(Name call, const std::string& part) {
  if (isAct && Realtime::inRoom()) get<NetworkView>()->call(call, CallTarget::Others, part);
}

void AIManagerNET::Explode_REMOTE() {
  if (!isAct || !Realtime::inRoom() || !Realtime::isMaster()) return;
  get<NetworkView>()->call("RPC_Explode", CallTarget::Others);
}

void AIManagerNET::RPC_Explode() {
  if (sentByMaster()) tellActor("ExecuteExplode");
}

void AIManagerNET::ExecutePropDamage_REMOTE() {
  // The call has no argument of its own: ExecutePropDamage_NAME must have stored the propeller
  // first. It goes to All, so this device's actor is told by the same route as the others.
  if (!isAct || !Realtime::inRoom() || propName.empty()) return;
  get<NetworkView>()->call("RPC_ExecutePropDamage_REMOTE", CallTarget::All, propName);
}

void AIManagerNET::Sync_AI_Waypoint(int index) {
  get<NetworkView>()->call("RPC_Sync_AI_Waypoint", CallTarget::Others, index);
}

void AIManagerNET::RPC_Sync_AI_Waypoint(int index) {
  if (sentByMaster()) tellActor("Sync_AI_Waypoint_REMOTE", index);
}

}  // namespace skyrend
