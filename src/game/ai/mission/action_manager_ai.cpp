/*
 * Runs a mission aircraft by mode and waypoint. After a delay SlowStart() either joins a formation
 * of its team or leads one along the route. SetAIMode() picks the behaviour that flies, and
 * SetWayPoint() hands it the waypoint and starts what that asks for, such as bombing or a search.
 * Waypoints advance through enter(), told by WaypointSensor, or by a NextWayPoint message. Slower
 * timers handle the crew giving up, the sharing of the waypoint index and the clearing of the
 * wreck.
 */
#include "game/ai/mission/action_manager_ai.h"

#include "game/ai/mission/carpet_bombing_ai.h"
#include "game/ai/mission/dog_fight_ai.h"
#include "game/ai/mission/follow_waypoint_ai.h"
#include "game/ai/mission/formation.h"
#include "game/ai/mission/target_search_ai.h"
#include "game/ai/mission/way_point_ai.h"
#include "game/ai/piloting.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// SlowStart() reads the team and the route, so SetTeamID and SetWaypoints have to arrive within
// this time.
constexpr float kStartDelay = 5;       // s
constexpr float kSearchDelay = 10;     // s after a patrol waypoint becomes current
constexpr float kBailOutTime = 5;      // s
constexpr float kBailOutHeight = 100;  // m
constexpr float kWreckHeight = 10;     // m
constexpr float kWreckLifetime = 300;  // s

}  // namespace

COMPONENT(ActionManager_AI,
          FIELDS(currentMode, teamID, tFormationPosition, wayPointIndex, waypoints, myFormation,
                 followFlightAI, followWPAI, carpetBombingAI, targetSearchAI, downed),
          MESSAGES(NextWayPoint, SetWaypoints, SetTeamID, SetSkillLevel, Sync_AI_Waypoint_REMOTE,
                   MakeFormationLeader, EjectNow, SlowStart, SlowUpdate, SlowSlowUpdate,
                   CheckIfDown, LateActiveSearch, LateDestroy));

void ActionManager_AI::onCreate() {
  aircraft = aircraftRoot().getBelow<SimAircraft>();
  simDamage = aircraftRoot().get<SimDamagablePart>();
  show(myFormation, false);
  show(followFlightAI, false);
}

void ActionManager_AI::onStart() {
  if (aircraft) repeat("CheckIfDown", 60, 60);
  repeat("SlowUpdate", 1, 1);
  repeat("SlowSlowUpdate", 5, 5);
  callAfter("SlowStart", kStartDelay);
}

void ActionManager_AI::SlowStart() {
  myFormation->teamID = teamID;
  // An aircraft that joins a formation leaves its own hidden; one that finds none of its team
  // shows its own, for others to join.
  if (currentMode == AIMODE::IDLE && joinFormation()) return SetAIMode(AIMODE::FORMATION);
  SetAIMode(AIMODE::WAYPOINT);
  show(myFormation, true);
}

bool ActionManager_AI::joinFormation() {
  for (const Ref<FormationManager> formation : Scene::all<FormationManager>()) {
    if (formation->teamID != teamID) continue;
    followFlightAI->tTarget = tFormationPosition = formation->requestPosition(object());
    return true;
  }
  return false;
}

void ActionManager_AI::SetAIMode(AIMODE mode) {
  prevMode = std::exchange(currentMode, mode);
  // Idle and attack modes return below, so this is where they get their waypoint. The behaviours
  // are switched off after it, because it may have started the bombing.
  SetWayPoint(waypointAt(wayPointIndex));
  show(followFlightAI, false);
  show(followWPAI, false);
  show(carpetBombingAI, false);
  if (mode == AIMODE::IDLE || mode == AIMODE::ATTACK) return;

  if (mode == AIMODE::FORMATION) {
    show(followFlightAI, true);
  } else {
    show(followWPAI, true);
  }
  // With four waypoints home is index 3. An empty route gives -1, for which waypointAt() returns
  // null and SetWayPoint() does nothing.
  const int home = static_cast<int>(waypoints.size()) - 1;
  SetWayPoint(waypointAt(mode == AIMODE::RTB ? home : wayPointIndex));
}

Ref<WayPoint_AI> ActionManager_AI::waypointAt(int index) const {
  return index >= 0 && index < std::ssize(waypoints) ? waypoints[index] : nullptr;
}

void ActionManager_AI::SetWayPoint(Ref<WayPoint_AI> waypoint) {
  if (!waypoint) return;
  // Switching the bombing off makes it forget its target and step, so this has to come before the
  // new target is set.
  show(carpetBombingAI, false);
  // The index is the waypoint's own, and waypointAt() later uses it as a position in the list, so
  // the two must agree.
  wayPointIndex = waypoint->index;
  followWPAI->wayPoint = waypoint;
  if (waypoint->waypointAction == WP_ACTION::PATROL && targetSearchAI) {
    callAfter("LateActiveSearch", kSearchDelay);
  }
  if (waypoint->waypointAction == WP_ACTION::BOMB && carpetBombingAI) {
    show(carpetBombingAI, true);
    carpetBombingAI->tTarget = waypoint->object();
  }
}

void ActionManager_AI::LateActiveSearch() {
  // Once the crew is bailing out, a search that was already scheduled must not begin.
  if (!isPending("LateDestroy")) show(targetSearchAI, true);
}

void ActionManager_AI::NextWayPoint() {
  // At the end of the chain NextWP is null, and the current waypoint stays.
  if (const Ref<WayPoint_AI> current = waypointAt(wayPointIndex)) SetWayPoint(current->NextWP);
}

void ActionManager_AI::enter(const WayPoint_AI& waypoint) {
  // Flying through a later waypoint, or one of another team, does not count.
  if (waypoint.teamID != teamID || waypoint.index != wayPointIndex) return;
  NextWayPoint();
  if (waypoint.waypointAction != WP_ACTION::END) return;
  // An aircraft that has got home is nobody's loss and nobody's kill.
  if (simDamage && simDamage->health > 0) simDamage->isCrashReported = true;
  aircraftRoot().destroy();
}

void ActionManager_AI::SetSkillLevel(float skill) {
  if (targetSearchAI) targetSearchAI->dogfightAI->skillFactor = skill;
}

void ActionManager_AI::MakeFormationLeader() {
  tFormationPosition = nullptr;
  // The autopilot takes the stick now, and a dogfight that went on without it would never end.
  if (targetSearchAI) targetSearchAI->dropTarget();
  SetAIMode(AIMODE::WAYPOINT);
}

// Removes the brain's object, not the aircraft, which falls on without it.
void ActionManager_AI::EjectNow() { callAfter("LateDestroy", kBailOutTime); }

void ActionManager_AI::SlowUpdate() {
  if (downed || !simDamage || !aircraft) return;
  // With its health gone at 400 m the aircraft flies on; the crew gives up at the first check
  // below 100 m. The downed flag keeps that to one time.
  if (simDamage->health_percent > 0 || aircraft->altitudeAGL >= kBailOutHeight) return;
  downed = true;
  aircraftRoot().broadcastRequired("CrashReport");
  aircraftRoot().broadcast("TransferLeader");
  aircraftRoot().broadcastRequired("EjectNow");
}

void ActionManager_AI::SlowSlowUpdate() {
  // In a room the master alone sends its index up; Sync_AI_Waypoint_REMOTE() applies one that is
  // received.
  if (Realtime::inRoom() && Realtime::isMaster()) sendUp("Sync_AI_Waypoint", wayPointIndex);
}

void ActionManager_AI::CheckIfDown() {
  if (!aircraft || aircraft->altitudeAGL >= kWreckHeight || !isDowned(aircraftRoot())) return;
  cancel("CheckIfDown");
  // A timer that is already there keeps its own time.
  if (!aircraftRoot().get<TimedDestroy>())
    aircraftRoot().add<TimedDestroy>().ApplyTime(kWreckLifetime);
}

COMPONENT(WaypointSensor, FIELDS(brain));

void WaypointSensor::onTriggerEnter(Collider& other) {
  // The sensor sits on the root and can outlast the brain, which goes a few seconds after an
  // ejection.
  if (other.layer() != layers::kWaypoint || !brain || !brain->running()) return;
  if (const Ref<WayPoint_AI> waypoint = other.get<WayPoint_AI>()) brain->enter(*waypoint);
}

}  // namespace skyrend
