#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace skyrend {

class AudioSource;
class SimAircraftControl;
class SimAtmosphere;

/// The state of one engine, piston or jet. The scene's SimTurbineEngineJobSystem turns it; without
/// one it stands still. When it stops it silences all below its grandparent.
class SimTurbineEngine final : public Component {
 public:
  /// inHg. While the supercharger can make this much, the engine has its full power.
  static constexpr float kRatedPressure = 29.9f;
  static constexpr float kClosedPressure = 15.5f;  ///< inHg, with the throttle closed

  Ref<SimAircraftControl> aircraftControl;
  Ref<SimAtmosphere> simAtmosphere_piston_only;  ///< with it, power falls with height
  bool isPistonEngine = false;
  bool useThrottle = false;  ///< otherwise it runs flat out
  float engineMaxRPM = 6000;
  float engineMinRPM = 1000;
  float engineUPResponse = 0.25f;  ///< per second; doubled at start for a piston engine
  float engineDNResponse = 0.15f;
  float pistonEngine_min_manifold_pressure_inHg = kClosedPressure;
  float pistonEngine_max_manifold_pressure_inHg = kRatedPressure;
  float PistonEngineBoostFactor = 2;   ///< what the supercharger makes of the outside pressure
  float manifold_pressure_factor = 1;  ///< the power available when it has no atmosphere
  /// Of a piston engine: the share of its power at full throttle (y) by the outside pressure in
  /// inHg (x), as its supercharger gives it. Empty: the boost factor alone sets it.
  std::vector<Vec2> powerCurve;

  Ref<AudioSource> engineSound;  ///< optional
  float engineSoundPitchMin = 0.75f;
  float engineSoundPitchMax = 3;
  float engineSoundPitchFactor = 0.0002f;  ///< for each rpm
  float engineSoundVolumeMin = 0.2f;
  float engineSoundVolumeFactor = 0.0001f;  ///< for each rpm

  bool engineON = false;
  bool engineFAILED = false;
  bool engineDestroyed = false;
  bool disrupt = false;  ///< stopped dead by a propeller strike
  bool afterBurner = false;
  float engineRPM = 0;
  float targetRPM = 0;
  float enginePercent = 0;                       ///< 0 at idle, 1 at the most rpm
  float pistonEngine_manifold_pressure = 29.9f;  ///< inHg

  /// The share of its power at full throttle in air of this pressure (inHg), by the curve.
  std::optional<float> curvePower(float pressure) const;

  void InitialStateSync();
  void EngineFailed();
  void EngineFailedDisrupt();
  void EngineOff();
  void RePair();
  void ReFuel();

 private:
  void onStart() override;
  void SlowStart();
  void shutDown();
  void silenceNacelle();

  Keys<float> power_;
};

}  // namespace skyrend
