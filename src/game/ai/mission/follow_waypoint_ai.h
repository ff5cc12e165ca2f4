#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class SimPlaneAutoPilot;
class WayPoint_AI;

/// Flies to an object by the autopilot's set-points, and passes it in the direction in which it
/// points.
class AutopilotFollower : public Component {
 public:
  Ref<SimPlaneAutoPilot> autoPilot;
  Ref<Object> tAirplane;
  float targetDist = 0;                 ///< m
  float maxSpeed = 600, minSpeed = 50;  ///< m/s
  float minAlt = 10;                    ///< m
  float maxBankAngle = 45;              ///< degrees
  float rollGainFactor = 0.1f;
  float headingGainFactor = 10;

 protected:
  void engage(float stickLimit) const;
  /// Degrees from the nose, negative to the left.
  float bearingTo(const Object& target) const;
  /// Sets the height, and the heading that lies `turn` degrees to the right.
  void steerFor(const Object& target, float turn);
  void setSpeed(float speed) const;
};

/// Flies to the brain's current waypoint.
class FollowWaypoint_AI final : public AutopilotFollower {
 public:
  static inline float globalControlGainFactor = 2;  ///< multiplies the stick limit

  Ref<WayPoint_AI> wayPoint;
  float maxPitchAngle = 20;  ///< degrees
  float yawGainFactor = 0.1f;
  float limitStickControl = 0.25f;
  float headingOffset = 0;  ///< degrees

 private:
  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

  int counter = 0;  ///< frames until it skips one
};

/// Catches up with a moving target and keeps its speed.
class FollowFlight_AI final : public AutopilotFollower {
 public:
  Ref<Object> tTarget;
  Ref<Body> targetRigid;

 private:
  void onEnable() override { engage(0.5f); }
  void onFrame() override;
};

}  // namespace skyrend
