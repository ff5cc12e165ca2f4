/*
 * Leads the player through waypoints and reports how the mission ends. Reaching a trigger sends
 * OnWaypointCompleted upwards, while the manager advances on a different message,
 * WaypointCompleted, so whatever receives the first has to send the second.
 */
#include "game/modes/missions/mission_manager.h"

#include "engine/physics/collider.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/show.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

constexpr int kSpectatorStop = 4;    // of the interface camera
constexpr float kFailureDelay = 10;  // s

}  // namespace

COMPONENT(WayPoint, FIELDS(nextWP));

void WayPoint::onTriggerEnter(Collider& other) {
  if (other.tag() != "Player") return;
  sendUp("OnWaypointCompleted", object().name());
  show(nextWP, true);
  object().setActive(false);
}

COMPONENT(MissionManager, FIELDS(wayPoints, currentWP),
          MESSAGES(WaypointCompleted, PlayerDestroyed, MissionEnded));

void MissionManager::onStart() {
  uiControlInflightEndGame = Scene::findTagged("uiControlInflightEndGame");
  show(uiControlInflightEndGame, false);
  showCurrentWaypoint();
}

void MissionManager::showCurrentWaypoint() {
  for (int i = 0; const auto waypoint : wayPoints) {
    show(waypoint, i == currentWP);
    ++i;
  }
}

void MissionManager::WaypointCompleted() {
  // After the last waypoint currentWP equals the list's size, so a late report cannot complete the
  // mission twice. With 3 waypoints the first two reports broadcast WaypointFinish with 1 and 2,
  // the third MissionCompleted.
  if (std::cmp_greater_equal(currentWP, wayPoints.size())) return;
  ++currentWP;
  showCurrentWaypoint();
  if (std::cmp_less(currentWP, wayPoints.size())) {
    broadcast("WaypointFinish", currentWP);
    return;
  }
  show(uiControlInflightEndGame, true);
  broadcast("MissionCompleted");
}

void MissionManager::PlayerDestroyed() {
  const Ref<Object> camera = Scene::findTagged("UICamera");
  // The camera is optional; the failure is broadcast with or without it.
  if (const auto mover = camera ? camera->get<CameraMover>() : nullptr)
    mover->SetCurrentPos(kSpectatorStop);
  broadcast("MissionFailed");
}

// Takes the same path as the player's own loss, but 10 s later.
Routine MissionManager::MissionEnded() {
  co_await seconds(kFailureDelay);
  PlayerDestroyed();
  tellPlayer("StartAutoPilot");
}

}  // namespace skyrend
