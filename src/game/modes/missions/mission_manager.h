#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// A trigger volume that reports the player's arrival, once, by its name.
class WayPoint final : public Component, public TriggerListener {
 public:
  Ref<Object> nextWP;  ///< optional: shown on arrival

 private:
  void onTriggerEnter(Collider& other) override;
};

/// Leads through a chain of waypoints, one active at a time, and tells the mission's script, which
/// sits beside it, how things stand.
class MissionManager final : public Component {
 public:
  std::vector<Ref<WayPoint>> wayPoints;
  int currentWP = 0;

 private:
  void onStart() override;

  void WaypointCompleted();
  void PlayerDestroyed();
  /// A unit that the mission cannot do without is lost.
  Routine MissionEnded();

  void showCurrentWaypoint();

  Ref<Object> uiControlInflightEndGame;
};

}  // namespace skyrend
