#pragma once

#include "engine/core.h"

namespace skyrend {

class AnimationControl;
class AudioSource;
class Body;
class SimAircraft;
class SimAutoCanopy;
class SimHeliRotor;
class SimTurbineEngine;

class SimSoundEffectHeli final : public Component {
 public:
  Ref<SimTurbineEngine> engine;
  Ref<SimHeliRotor> rotor;
  Ref<AudioSource> bladeSound;
  Ref<AudioSource> engineSound;
  float enginePitchFactor = 1;
  float bladePitchFactor = 1;
  float bladePitchMin = 0.7f;
  float bladePitchMax = 1;
  float engineVolumeFactor = 1;
  float bladeVolumeFactor = 1;

 private:
  void onStep() override;

  float volume_factor = 1;
};

/// The wind in the cockpit, by airspeed.
class SimSoundEffectManager final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<AudioSource> wind;
  float wind_vol_factor = 0.01f;
  float wind_pitch_factor = 0.001f;
  float wind_pitch_min = 0.75f;
  float wind_pitch_max = 2.5f;

 private:
  void onFrame() override;

  float airspeed = 0;  ///< m/s, the last known
};

/// The rush of air around a falling body.
class WindNoiseController final : public Component {
 public:
  Ref<Body> rig;
  float maxSpeed = 150;  ///< m/s

 private:
  void onFrame() override;
};

/// The sound of a vehicle whose engine is not simulated here, guessed from how its body moves.
class AudioSourceControlBySpeed final : public Component {
 public:
  Ref<Body> rig_platform;
  Ref<AudioSource> idleEngineSound;
  Ref<AnimationControl> propAnimationControl;  ///< optional
  float maxVolumeSpeedFactor = 100;            ///< m/s

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  void EngineOn() { switchSources(true); }
  void _EngineOff() { switchSources(false); }
  void Explode();
  void switchSources(bool on);

  float normalPropSpeed = 0;
  float prevSpeed = 0;
  float pitch = 0;
};

/// A layer that follows another source, louder with speed.
class AudioSourceExtControl final : public Component {
 public:
  Ref<Body> rig_platform;  ///< optional
  Ref<AudioSource> controllerAudioSource;
  float pitchPower = 1;
  float pitchFactor = 1;
  float speedVolumeFactor = 25;  ///< m/s
  float baseVolume = 0;
  float volumeAdjustFactor = 1;

 private:
  void onCreate() override { TurnOffEngineSound(); }
  void onStart() override { callAfter("SlowStart", 3); }
  void onFrame() override;

  void SlowStart() { TurnOnEngineSound(); }
  void TurnOffEngineSound();
  void TurnOnEngineSound();
};

/// A dive bomber's siren.
class AirSirenController final : public Component {
 public:
  Ref<AudioSource> sirenAudio;
  Ref<Body> rigVehicle;
  float volumeFactor = 0.01f;  ///< pitch for each m/s
  bool siren_on = false;

 private:
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;
  void ActivateSiren(bool on) { siren_on = on; }

  float rampup_vol = 0;
};

/// Damps all outdoor sounds while the player sits under a closed canopy.
class CanopyOpenCloseSFX final : public Component {
 public:
  Ref<SimAutoCanopy> simAutoCanopy;
  bool isAI = false;

 private:
  void onFrame() override;
  void onDestroy() override;
  void SetAIAircraft() { isAI = true; }
};

}  // namespace skyrend
