#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class SimLandingGear;

/// A computer-aimed turret: picks one of the targets that its group hands it, leads it, and fires
/// its gun sets at a slow cadence. Angles are local, pitch positive downwards.
class GunTurretAIController final : public Component {
 public:
  static constexpr float kLeadFactor = 1.5f;  ///< times the flight time of the usual bullet

  Name FireMethodName = "TriggerByAIGunner";
  Ref<Object> myTarget;
  float myTargetDistance = 0;  ///< m
  Ref<Object> platformYaw;
  Ref<Object> platformPitch;
  float rotateSpeed = 1;         ///< of the remaining angle, a second
  float GunAimCalcDelay = 1.5f;  ///< s; the aim is worked out every half of this
  float minPitchAngle = -20, maxPitchAngle = 60;
  float minYawAngle = -90, maxYawAngle = 90;
  float gunYaw = 0, gunPitch = 0;  ///< where the platforms point
  float fireDelayRate = 0.5f;      ///< a twentieth of the seconds between volleys
  float fireSpeedFactor_Inv = 1;   ///< multiplies that wait
  bool act = true;
  float aim_error_factor = 0;  ///< s of the target's travel, and 50 m of its height
  /// Degrees by which each aim may be off. An error of lead alone spares nobody who comes straight
  /// on.
  float scatter = 0;
  Ref<SimLandingGear> simLandingGear;
  bool ActOnlyGearUp = false;  ///< with a gear: it works only with the gear up, or else only down
  bool fire = false;           ///< a target is within its limits
  float targetPitchAngle = 0, targetYawAngle = 0;
  float damage = 0;  ///< of its part, 0 to 1
  Ref<Object> targetGunGroup;
  std::vector<Ref<Object>> targetGunGroups;

  /// Turns the platforms there at once.
  void point(float pitch, float yaw);

  void SetTargetList(std::vector<Ref<Object>> targets) { targets_ = std::move(targets); }
  void SetTargetDist(const std::vector<float>& distances);
  void ClearAllTargets();
  void SetFireRateFactor(float factor) { fireSpeedFactor_Inv = factor; }
  void UpdateHealth(float percent) { damage = (100 - percent) / 100; }
  void SetAct(bool working) { act = working; }
  void PlayerBailed() { VehicleDestroyed(); }
  void VehicleDestroyed();

  // The weapon contract, passed on to the gun sets.
  void WeaponAct() { tellGuns("WeaponAct"); }
  void WeaponDeAct() { tellGuns("WeaponDeAct"); }
  void SetWeaponIndex(int index) { tellGuns("SetWeaponIndex", index); }
  void SetWeaponManager(Ref<Object> manager) { tellGuns("SetWeaponManager", manager); }
  void Trigger(std::optional<int> index);
  void ReplyWithDesc() { tellGuns("ReplyWithDesc"); }
  void FireOnceReset() { tellGuns("FireOnceReset"); }

 private:
  void onStart() override;
  void onFrame() override;

  void GunAngleCalc();
  void FireNow();

  Vec3 leadPoint(const Body& target);
  void slewTo(float pitch, float yaw);
  template <class... Args>
  void tellGuns(Name message, const Args&... args) {
    for (const Ref<Object> guns : targetGunGroups) {
      if (guns) guns->broadcast(message, args...);
    }
    if (targetGunGroup) targetGunGroup->broadcast(message, args...);
  }

  std::vector<Ref<Object>> targets_;
  float restYaw_ = 0, restPitch_ = 0;
};

/// Whether a turret that folds away for the gear may work now. Without a gear it always may.
bool gearAllows(Ref<SimLandingGear> gear, bool onlyWithGearUp);

/// Quickens the cadence of the turrets below it.
class GunTurretAISetFireRate final : public Component {
 public:
  float fireRate = 0.25f;  ///< multiplies their wait between volleys

 private:
  void onStart() override { callAfter("SlowStart", 5); }
  void SlowStart() { broadcast("SetFireRateFactor", fireRate); }
};

}  // namespace skyrend
