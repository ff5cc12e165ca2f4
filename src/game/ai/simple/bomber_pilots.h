#pragma once

#include "engine/core.h"

namespace skyrend {

class AI_FixedWing_Aircraft;
class AI_Waypoint;

/// Lays a bombing route over a marked target for a simple aircraft to fly. A waypoint of that route
/// tells it when to broadcast "Fire" into its own object.
class BombingPilot : public Component {
 public:
  Ref<AI_FixedWing_Aircraft> AI_aircraft;
  LayerMask targetLayer = 0;
  Name targetTag = "USASmoke";
  float range = 8000;  ///< m
  Ref<Object> myTarget;
  Ref<Object> tBombingWP;         ///< the route; it leaves the aircraft at the start
  Ref<Object> tBombInitialPoint;  ///< its first point
  float fireDelay = 1.25f;        ///< s

  void onDestroy() final;

 protected:
  void detachRoute();
  /// An empty search keeps the old target.
  void search();
  /// From a direction drawn at random.
  void beginRun();
};

/// Bombs its target again and again, and returns to its route when that is gone.
class AI_Bomber final : public BombingPilot {
 public:
  enum class BomberMode { Attack, Search };

  BomberMode bomberMode = BomberMode::Search;
  Ref<Object> tWaypoint;        ///< the usual route
  Ref<Object> tResumeWaypoint;  ///< where it rejoins that

 private:
  void onStart() override;

  void SearchTarget();
  void SlowUpdate();
  Routine AI_WaypointReached();
};

/// Makes one dive on a target, resumes its course, and looks for the next.
class AI_DiveBomberPilot final : public BombingPilot {
 public:
  Ref<AI_Waypoint> wpBlastPoint;
  bool fireWhenAtBlastPoint = true;
  bool isSetupDive = false;

 private:
  void onStart() override;

  void SlowUpdate();
  Routine AI_WaypointReached();
};

}  // namespace skyrend
