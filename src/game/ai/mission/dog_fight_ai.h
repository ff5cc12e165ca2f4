#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class SimAircraft;
class SimAircraftControl;
class SimPlaneAutoPilot;

/// Flies a fighter against one target, with the stick and a helping torque, and fires when it is
/// lined up. The two job systems of dog_fight_jobs.h do its arithmetic.
class DogFight_AI final : public Component {
 public:
  static inline float globalControlGainFactor = 1.3f;  ///< multiplies its two stick gains

  Ref<Object> myTarget;
  float rollFactor = 1;
  float pitFactor = 0.5f;
  float ruddFactor = 0.5f;  ///< of the aileron
  float manuverFactor = 1;
  float skillFactor = 1;       ///< 0 draws one; either way it is varied a little
  float firingMinAgle = 3;     ///< degrees of aiming error within which it fires
  float _firingRange = 750;    ///< m
  float minimumAGL = 1000;     ///< m; lower, it gives up when it finds itself inverted
  float targetRangeMin = 250;  ///< m; nearer, the torque acts only while it fires
  float turnTorque = 7500;     ///< N·m
  bool isEngineFailed = false;
  bool isExplode = false;
  /// m; above 0, the most that `minimumAGL` may be, whatever the skill: whoever put the pilot up
  /// sets it for good, and it holds each time the pilot works its least height out afresh
  float minimumAGLCap = 0;

  /// Sets `minimumAGLCap`, and brings the attack under way down to it as well.
  void capMinimumAGL(float height);

  Ref<Body> myRigid;
  Ref<SimAircraft> aircraft;
  float vne_ms = 0;  ///< it gives up at this speed

  // From the first job.
  Vec3 steering;         ///< m, the aim point in its own axes; zero until there is one
  float targetDist = 0;  ///< m
  bool AGL_too_low = false;
  bool swerving = false;       ///< the aim point leads away from a collision
  float _setAutoAirspeed = 0;  ///< m/s

  // From the second.
  float inAileron = 0, inElevator = 0, inRudder = 0;
  bool fireNow = false;
  Vec3 relTorque;  ///< N·m in its own axes

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onStep() override;
  void onDisable() override;

  void RadarUpdate();
  void FireNow();
  void PlayerDestroyed() { isEngineFailed = true; }
  void EngineFailed() { isEngineFailed = true; }
  void Explode();

  Ref<Object> weaponGroup;
  Ref<SimAircraftControl> control;
  Ref<SimPlaneAutoPilot> autopilot;
};

}  // namespace skyrend
