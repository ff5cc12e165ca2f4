#pragma once

#include "engine/core.h"

namespace skyrend {

class AudioSource;
class SimAircraft;
class SimTurbineEngine;

/// An aircraft's engine, exhaust and slipstream, damped by a closed canopy.
class SimSoundEffectPlanes final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  Ref<SimTurbineEngine> turbineEngine;  ///< optional
  bool isPistonEngine = false;
  float pitchMin = 0.8f;
  float pitchTravel = 0.5f;
  float volumeMin = 0.25f;
  float volumeTravel = 0.5f;
  Ref<AudioSource> turbineSound;  ///< the others are optional
  Ref<AudioSource> exhaustSoundNear;
  Ref<AudioSource> planeSoundFar1;
  Ref<AudioSource> planeSoundFar2;
  Ref<AudioSource> cockpit_turbine;
  Ref<AudioSource> cockpit_wind;
  Ref<AudioSource> cockpit_wind_highspeed;
  bool isAI = false;

 private:
  void onStart() override;
  void onFrame() override;
  void SetAIAircraft() { isAI = true; }
  float listenerVolume() const;
};

/// Whether the player is looking from the cockpit.
bool listeningFromCockpit();

}  // namespace skyrend
