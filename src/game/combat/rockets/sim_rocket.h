#pragma once

#include "game/combat/munition.h"

namespace skyrend {

/// A rocket that flies straight along its nose, and hits everything near its burst in full.
class SimRocket final : public Munition {
 public:
  SimRocket();

  Template explosion;
  Ref<Object> myTarget;
  float damageRadius = 50;  ///< m
  float speed = 340;        ///< m/s
  float startSPD = 0;       ///< m/s, the carrier's

  void SetStartSpeed(float carrierSpeed) { startSPD = carrierSpeed; }
  void SetTarget(Ref<Object> target) { myTarget = target; }

 private:
  void onEnable() override { startTime_ = Clock::precise(); }
  void onStep() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override { onTriggerEnter(other); }

  double startTime_ = 0;  ///< s
};

}  // namespace skyrend
