#pragma once

#include "game/combat/munition.h"

namespace skyrend {

/// A guided missile. The three methods differ only in who names its target, and until when.
class SimHeatSeekMissile final : public Munition {
 public:
  enum class GuideMethod { ActiveRadar, SemiActiveRadar, HeatSeek };

  SimHeatSeekMissile();

  GuideMethod guideMode = GuideMethod::HeatSeek;
  float rocketMotorForce = 10000;          ///< N
  float maxSpeed = 680;                    ///< m/s, beyond which the motor gives no thrust
  float engineTime = 22;                   ///< s of life after ignition
  float engineStartDelay = 0;              ///< s from release to ignition
  float EngineStartDelay = 0;              ///< s from ignition to thrust
  float trackDelay = 1;                    ///< s from ignition to guidance
  float maxPitchFOV = 25, maxYawFOV = 25;  ///< degrees, the seeker's full field
  Template explosion;
  std::vector<Ref<Collider>> collidersToIgnore;
  Ref<Object> trailRender;
  Ref<Object> myTarget;
  float manuFactor = -1;  ///< of the remaining angle, a second; -1 turns at once
  bool damagePlayerOnly = false;
  bool isArmed = false;  ///< it has guided; otherwise it never explodes
  bool rockEngineOn = false;
  bool notIgnite = false;  ///< a hit only stops the motor
  bool notLock = false;    ///< a dud, which never guides
  bool isExploded = false;

  Routine Fire();
  void SetHeatSeekTarget(Ref<Object> target) { aimBeforeLaunch(GuideMethod::HeatSeek, target); }
  void ClearHeatSeekTarget() { SetHeatSeekTarget(nullptr); }
  void SetActiveTarget(Ref<Object> target) { aimBeforeLaunch(GuideMethod::ActiveRadar, target); }
  void SetSemiActiveTarget(Ref<Object> target);
  void ClearSemiActiveTarget() { SetSemiActiveTarget(nullptr); }
  void SetObserverMode() { mySide = kObserverSide; }
  /// One on another player's copy stays harmless.
  void SetSide(int side) {
    if (mySide != kObserverSide) mySide = side;
  }

 private:
  void onCreate() override;
  void onStep() override;
  void onTriggerEnter(Collider& other) override;

  void aimBeforeLaunch(GuideMethod method, Ref<Object> target);
  float flightTime() const { return static_cast<float>(Clock::precise() - ignitionTime_); }
  void track(Body& body);
  void expire();

  double ignitionTime_ = 0;  ///< s
  bool expiring_ = false;
};

}  // namespace skyrend
