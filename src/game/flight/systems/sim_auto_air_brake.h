#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class AnimationMixer;
class AudioSource;
class SimAircraft;
class SimAircraftControl;

/// An air brake that opens by itself, with the throttle closed or at too great a speed.
class SimAutoAirBrake final : public Component {
 public:
  Ref<AudioSource> airbrakeSound;  ///< optional
  Ref<AnimationMixer> animationMixer;
  Ref<SimAircraftControl> aircraftControl;  ///< without it, it only obeys messages
  Ref<SimAircraft> aircraft;
  bool useThrottle = true;
  bool NoDeployWhenGearDown = false;
  float throttleMinActivate = 0.1f;
  float airspdMinActivate = 385.83f;    ///< m/s
  float airspdMinDeactivate = 365.83f;  ///< m/s
  float animationSpeed = 5;
  bool AirbrakeDeploy = true;

  void deployAirbrake() { setDeployed(true); }
  void retractAirbrake() { setDeployed(false); }

 private:
  void onStart() override;
  void onFrame() override;
  void SlowStart() { retractAirbrake(); }
  void SlowUpdate();
  void setDeployed(bool deployed);
};

/// Whether the pilot wants to slow down: the throttle is below `idle`, or the brake key is held.
bool wantsToSlowDown(const SimAircraftControl& control, float idle);

}  // namespace skyrend
