#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class AnimationPlayer;
class AudioSource;
class Renderer;
class SimAircraft;
class SimAircraftControl;
class SimAtmosphere;
class SimTurbineEngine;

/// On the rotor's hub: all that flies a helicopter. The throttle is the collective, the stick the
/// cyclic, and the airframe is drawn gently towards level.
class SimHeliRotor final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<SimAircraftControl> aircraftControl;
  Ref<SimAtmosphere> atmosphere;
  Ref<SimTurbineEngine> heliEngine;
  float gearRatio = 0.1f;               ///< rotor turns for each turn of the engine
  float max_Rotor_Force = 40000;        ///< N; also the reaction torque, N·m
  float max_tail_Rotor_Force = 200000;  ///< N·m at full pedal
  float forward_Rotor_Torque_Multiplier =
      4;  ///< m: times the rotor force, the torque at full stick
  float sideways_Rotor_Torque_Multiplier = 1;
  float stablizeConst = 0.1f;  ///< how quickly it levels itself
  float maxAlpha = 30;         ///< degrees of descent that give the most extra lift
  float liftFactor = 1;        ///< scales liftForce

  Ref<AnimationPlayer> rotorsAnimation;
  Name rotorsAnimationClip;
  std::vector<Ref<Renderer>> rotorSpinRender;
  std::vector<Ref<Renderer>> rotorStaticRender;
  float rotorMaxRenderStaticRPM = 100;
  float rotorAnimationFactor = 0.75f;     ///< clip speed for each rpm
  Ref<AudioSource> rotorSoundEffect;      ///< optional
  float rotorSoundPitchFactor = 0.0025f;  ///< for each rpm
  float rotorSoundVolumeFactor = 0.0025f;
  Ref<AudioSource> bladeSoundEffect;       ///< optional
  float bladeSoundPitchFactor = 0.00001f;  ///< for each unit of liftForce
  float bladeSoundVolumeFactor = 0.00001f;

  bool isRotorFailed = false;  ///< the tail rotor no longer holds it straight
  float RotorRPM = 0;
  float rotor_Velocity = 0;  ///< the share of the rotor force in use
  float liftForce = 0;       ///< how hard it works, for sound, dust and fuel; not a force

  void RotorFailed() { isRotorFailed = true; }

 private:
  void onStart() override;
  void onFrame() override;
  void onStep() override;
  void showAndSound() const;

  float descentLift = 0;  ///< a further share of the rotor force, from air rising through the disc
};

}  // namespace skyrend
