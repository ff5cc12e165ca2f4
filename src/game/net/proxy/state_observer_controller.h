#pragma once

#include "engine/core.h"
#include "game/core/vehicle/gear_state.h"

namespace skyrend {

class AnimationMixer;
class WheelCollider;

/// On another player's vehicle: shows the states that the copy does not simulate. Every reference
/// is optional.
class StateObserverController final : public GearState {
 public:
  Ref<AnimationMixer> animationMixer;
  float gearAnimationSpeed = 2.5f;
  bool gearUp = false;
  Ref<Object> goLandingGearUp, goLandingGearUp1;      ///< shown while the gear is up
  Ref<Object> goLandingGearDown, goLandingGearDown1;  ///< and while it is down
  Ref<Object> goAfterBurner;
  Ref<Object> tPilotHeadPivot;
  bool reverseHead = false;  ///< the head is modelled facing backwards
  std::vector<Ref<WheelCollider>> wheelColliders;

  bool gearIsUp() const override { return gearUp; }

 private:
  void onFrame() override;

  void LandingGearDown() { showGear(false); }
  void LandingGearUp() { showGear(true); }
  void AfterburnON();
  void AfterburnOFF();
  void RemoteHookUp(float speed);
  void RemoteHookDown(float speed);
  void UpdatePilotHeadRotation(Vec2 degrees);

  void showGear(bool up);

  Vec2 pilotHeadTargetRotation;  ///< degrees of pitch and yaw
  Vec2 head_;
};

}  // namespace skyrend
