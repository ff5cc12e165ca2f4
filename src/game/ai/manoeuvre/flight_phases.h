#pragma once

// What AIPlane flies when it is not attacking.

#include "game/ai/manoeuvre/manoeuvre.h"

namespace skyrend {

class ActionTakeOff final : public Manoeuvre {
 public:
  float takeoffSpeed = 1000;    ///< m/s; out of reach, for full throttle
  float levelOffAlt_AGL = 150;  ///< m above the runway at which it is over
  float verticalSpeedLimitTakeoff = 5, verticalSpeedLimitInitialClimb = 50;  ///< m/s
  float landingGearUp_AGL = 5;                                               ///< m
  bool gearDown = true;

 private:
  void onEnable() override;
  void conclude() override { sendUp("OnTakeOffCompleted"); }
  void Stage1();

  float initial_ALT = 0;  ///< m
};

/// Pulls up, until the aircraft is rising.
class ActionClimb final : public Manoeuvre {
 public:
  float climbDeltaALT = 1000;       ///< m
  float verticalSpeedLimit = 1000;  ///< m/s

 private:
  void onEnable() override;
  void conclude() override { sendUp("OnClimbCompleted"); }
  void CheckAlt();
};

/// Flies round and round a route, banking towards each point.
class ActionWayPoint final : public Manoeuvre {
 public:
  std::vector<Ref<Object>> waypoints;
  float WP_speed_alt_ratio = 0.035f;  ///< m/s for each metre of height
  float rollFactor = 0.02f;           ///< a ten-thousandth of the bank for a point abeam
  float verticalSpeedLimit = 150;     ///< m/s
  int wpIndex = 0;
  float cruiseSpeed = 0;  ///< m/s at most; 0 for no limit

  void SetActionWaypoint(std::vector<Ref<Object>> route) { waypoints = std::move(route); }

 private:
  void onEnable() override;
  void onStart() override { callAfter("SlowStart", 10); }
  void onFrame() override;
  void conclude() override;

  void SlowStart();
  void Late_NextWP() { temp_CurrentWaypoint = currentWP; }

  void setSpeed();

  Ref<Object> currentWP;
  Ref<Object> temp_CurrentWaypoint;  ///< steered to; it follows the current one a moment late
  bool interrupted_ = false;         ///< and its delayed calls were dropped
};

}  // namespace skyrend
