#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class AnimationMixer;
class AudioSource;
class SimAircraftHookControl;

/// Raises and lowers the undercarriage, which begins down. The flaps that follow it in the easy
/// flight model lie at or below its object.
class SimLandingGear final : public Component {
 public:
  Ref<AnimationMixer> animationMixer;
  Ref<SimAircraftHookControl> simAircraftHook;  ///< optional: it goes up with the gear
  std::vector<Ref<Object>> gearGOs;             ///< each with a wheel
  Ref<AudioSource> gearSoundSource;             ///< optional
  AudioClipPtr gearUpClip, gearDownClip;
  bool isAI = false;
  float animationSpeed = 3;
  float gearAnimationClipLen = 10;  ///< s
  float maxLandingGearSpeed = 150;  ///< m/s, for lowering it

  bool gearDown = true;    ///< as commanded
  bool isGearDown = true;  ///< where its last movement ended
  bool inprogress = false;

  void SetAIAircraft() { isAI = true; }
  void TouchTap(const std::string& source);
  Routine ToggleGear();
  void InitialStateSync();
  void LandingGearFailed();

 private:
  void onStart() override;
  void beginMovement();
  void endMovement();
  Name positionMessage() const;
  void setStowed(bool stowed);
  void showLamp(Color color) const;

  CockpitLink cockpit;
};

}  // namespace skyrend
