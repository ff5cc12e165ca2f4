#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class AnimationMixer;
class AudioSource;
class SimAirfoil;

/// Flaps in quarter steps, with an elevator trim to match. In the easy flight model they follow the
/// gear.
class SimFlaps final : public Component {
 public:
  Ref<AnimationMixer> animationMixer;
  std::vector<Ref<SimAirfoil>> airfoils;
  Ref<SimAirfoil> elevator, elevator1;  ///< optional
  Ref<AudioSource> flapsSoundSource;    ///< optional
  AudioClipPtr flapsDownClip;
  bool isAI = false;
  float flapsConstant = 0.05f;  ///< added to the surfaces' coefficients at full flaps
  float TakeOffTrim = 3;        ///< degrees at full flaps
  float elevatorTrim = 0;       ///< degrees: the elevators' own setting, to which the flaps add
  float maxFlapsSpeed = 150;    ///< m/s from which they jam beyond half

  float flapsPercentage = 1;  ///< 0 to 1
  bool flapsDown = true;      ///< put fully down by the gear or by DeployFlaps

  void SetAIAircraft() { isAI = true; }
  void FlapsDn();
  void FlapsUp();
  void DeployFlaps();
  void RetractFlaps();
  void LandingGearDown();
  void LandingGearUp();
  void REMOTE_ApplyFlapsSetting(float setting) { apply(setting); }

 private:
  void onStart() override;
  void move(float change);
  void apply(float setting);
  bool tooFast() const;

  float flapsMaxDeploy = 1;
  CockpitLink cockpit;
};

}  // namespace skyrend
