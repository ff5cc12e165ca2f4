#pragma once

#include "engine/core.h"
#include "game/core/vehicle/targeting.h"

namespace skyrend {

/// The computer gunner of one gun: picks the nearest target, leads it, and asks the gun to fire.
class AIGunner final : public GunnerTargeting {
 public:
  bool not_expose_until_fire = false;  ///< without a target it lies on no side's layer
  bool targetParent = false;           ///< it also looks through an Axis aim spot at its vehicle
  Ref<Object> tGun;                    ///< turns, and receives "FireWithTarget"
  Ref<Object> myTarget;
  LayerMask targetLayer = 0;
  bool pointGunAtTarget = true;
  float range = 1000;  ///< m
  bool isFirable = true;
  float max_target_offset_angle = 10;                   ///< degrees off the lead at which it fires
  float max_yaw_angle = 360, min_yaw_angle = -360;      ///< degrees, the gun's own
  float max_pitch_angle = 360, min_pitch_angle = -360;  ///< likewise, positive downwards
  bool ignore_player = false;
  int fireRate = 0;  ///< physics steps between shots, drawn for each from:
  int minfireRate = 50, maxfireRate = 100;
  std::string targetTag;  ///< empty for any
  bool act = true;        ///< it looks for targets
  float rateCounter = 0;

  void huntOnly(LayerMask layers) override {
    targetLayer = layers;
    ignore_player = true;
  }
  Ref<Object> trackedTarget() const override { return myTarget; }

  void FireNow();
  void FireRateUpdate();
  void Explode();

 private:
  void onCreate() override { myLayer = object().layer(); }
  void onEnable() override;
  void onDisable() override { cancel("SlowUpdate"); }
  void onStep() override { FireRateUpdate(); }
  void onLateFrame() override;

  void SlowUpdate();

  bool isCandidate(const Object& object) const;
  void turnGun(Vec3 point) const;

  int myLayer = 0;
};

/// On a gunner's gun: answers his request with a heat-seeking missile.
class AI_MissileLauncher final : public Component {
 public:
  Ref<Object> MissilePods;
  std::vector<Ref<Object>> TargetReceivers;  ///< are told the target too
  bool AutoClearHeatSeekTarget = false;      ///< the seekers forget it when the gunner does
  Ref<AIGunner> aiGunner;

 private:
  void onStart() override;

  Routine FireWithTarget(Ref<Object> target);
  void SlowUpdate();

  void tellSeekers(Name message, const Value& argument) const;
};

}  // namespace skyrend
