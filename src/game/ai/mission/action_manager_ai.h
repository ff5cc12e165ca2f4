#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class CarpetBombing_AI;
class FollowFlight2_AI;
class FollowWaypoint_AI;
class FormationManager;
class SimAircraft;
class SimDamagablePart;
class TargetSearch_AI;
class WayPoint_AI;

/// The brain of a mission aircraft, on a child of its root. It flies nothing itself: it switches
/// the behaviours below it on and off, and hands them their targets.
class ActionManager_AI final : public Component {
 public:
  enum class AIMODE { IDLE, WAYPOINT, FORMATION, ATTACK, RTB };

  AIMODE currentMode = AIMODE::IDLE;
  std::string teamID;
  Ref<Object> tFormationPosition;  ///< its slot in the leader's formation
  int wayPointIndex = 0;
  std::vector<Ref<WayPoint_AI>> waypoints;
  Ref<FormationManager> myFormation;  ///< used if it is the first of its team
  Ref<FollowFlight2_AI> followFlightAI;
  Ref<FollowWaypoint_AI> followWPAI;
  Ref<CarpetBombing_AI> carpetBombingAI;  ///< optional
  Ref<TargetSearch_AI> targetSearchAI;    ///< optional
  Ref<SimAircraft> aircraft;
  Ref<SimDamagablePart> simDamage;
  AIMODE prevMode = AIMODE::IDLE;
  bool downed = false;  ///< the crew has given it up

  Object& aircraftRoot() const { return *object().parent(); }

  void SetAIMode(AIMODE mode);
  void SetPrevAIMode() { SetAIMode(prevMode); }
  void SetWayPoint(Ref<WayPoint_AI> waypoint);
  void NextWayPoint();
  /// Passes it, if it is the current one.
  void enter(const WayPoint_AI& waypoint);

  void SetWaypoints(std::vector<Ref<WayPoint_AI>> route) { waypoints = std::move(route); }
  void SetTeamID(const std::string& team) { teamID = team; }
  void SetSkillLevel(float skill);
  void Sync_AI_Waypoint_REMOTE(int index) { SetWayPoint(waypointAt(index)); }
  void MakeFormationLeader();
  void EjectNow();

 private:
  void onCreate() override;
  void onStart() override;

  void SlowStart();
  void SlowUpdate();
  void SlowSlowUpdate();
  void CheckIfDown();
  void LateActiveSearch();
  void LateDestroy() { object().destroy(); }

  bool joinFormation();
  Ref<WayPoint_AI> waypointAt(int index) const;
};

/// On the aircraft's root, where triggers are reported: tells the brain of the waypoints.
class WaypointSensor final : public Component, public TriggerListener {
 public:
  Ref<ActionManager_AI> brain;

 private:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace skyrend
