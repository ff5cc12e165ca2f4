/*
 * Works out in each frame how fast the rotor turns and what share of its force is in use, and
 * applies the result to the aircraft's body in the physics step. Lift comes from collective, rotor
 * speed and descent; turning comes from torques set by the stick and pedals. The sounds and
 * visuals follow the same rotor speed but feed nothing back into the flight.
 */
#include "game/flight/helicopter/sim_heli_rotor.h"

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "game/core/settings/global_input.h"
#include "game/flight/engines/sim_prop_animation.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {

COMPONENT(SimHeliRotor,
          FIELDS(aircraft, aircraftControl, atmosphere, heliEngine, gearRatio, max_Rotor_Force,
                 max_tail_Rotor_Force, forward_Rotor_Torque_Multiplier,
                 sideways_Rotor_Torque_Multiplier, stablizeConst, maxAlpha, liftFactor,
                 rotorsAnimation, rotorsAnimationClip, rotorSpinRender, rotorStaticRender,
                 rotorMaxRenderStaticRPM, rotorAnimationFactor, rotorSoundEffect,
                 rotorSoundPitchFactor, rotorSoundVolumeFactor, bladeSoundEffect,
                 bladeSoundPitchFactor, bladeSoundVolumeFactor, isRotorFailed, RotorRPM),
          MESSAGES(RotorFailed));

void SimHeliRotor::onStart() {
  if (rotorsAnimation) rotorsAnimation->blendIn(rotorsAnimationClip);
}

void SimHeliRotor::onFrame() {
  constexpr float kWindmilling = 10;    // rpm for each m/s
  constexpr float kDescentLift = 0.1f;  // for each m/s across the disc
  if (!aircraft || !heliEngine) return;

  const Vec3 motion = object().directionToLocal(aircraft->myRigid->velocity);
  const float across = length(horizontal(motion));
  // Zero when climbing, and also in a purely vertical descent, as it scales with the speed across
  // the disc. Sinking at 5 m/s while moving at 20 is about 14 degrees; with maxAlpha 30 that gives
  // 0.47 * 20 * 0.1, about 0.94.
  descentLift = clamp01(-atan2Deg(motion.y, across) / maxAlpha) * across * kDescentLift;

  // Divides below, so neither engineMaxRPM nor gearRatio may be zero.
  const float mostRpm = heliEngine->engineMaxRPM * gearRatio;
  const float collective = aircraftControl->inputThrottle;
  // Airspeed keeps the rotor turning when the engine is stopped: 30 m/s alone gives 300 rpm. The
  // cap keeps the share below from passing the collective.
  RotorRPM =
      std::min(heliEngine->engineRPM * gearRatio + aircraft->fwdAirspeed * kWindmilling, mostRpm);
  rotor_Velocity = collective * RotorRPM / mostRpm;
  liftForce = heliEngine->engineRPM * liftFactor * collective * atmosphere->density;
  showAndSound();
}

void SimHeliRotor::onStep() {
  if (!aircraft) return;
  Body& body = *aircraft->myRigid;
  Object& airframe = body.object();
  // Pushes along the airframe's up axis but acts at the hub, so a hub away from the centre of mass
  // also turns the body. The descent share comes on top, so the total can exceed max_Rotor_Force.
  body.addForceAt(airframe.up() * max_Rotor_Force * (rotor_Velocity + descentLift),
                  object().position());

  const float levelling = Clock::kStep * stablizeConst * GlobalInput::heliStabConstant * 0.3f;
  // Blends from the hub's rotation but writes the airframe's, so the two must be aligned or the
  // airframe would be turned to the hub. The target keeps the heading and drops only pitch and
  // bank. With a stability constant of 20 and the default stablizeConst the rate is 0.6 per
  // second.
  airframe.setRotation(blend(object().rotation(), fromEuler(0, object().euler().y, 0), levelling));

  // A working tail rotor cancels the main rotor's reaction, which leaves only the pedals.
  const SimAircraftControl& control = *aircraftControl;
  // After a failure the pedals no longer count, and the whole of max_Rotor_Force acts as a steady
  // yaw torque, whatever the collective. Pitch and roll still answer the stick.
  body.addLocalTorque({control.inputEle * forward_Rotor_Torque_Multiplier * max_Rotor_Force,
                       isRotorFailed ? max_Rotor_Force : control.inputRud * max_tail_Rotor_Force,
                       -control.inputAil * sideways_Rotor_Torque_Multiplier * max_Rotor_Force});
}

void SimHeliRotor::showAndSound() const {
  showAsDisc(RotorRPM > rotorMaxRenderStaticRPM, rotorSpinRender, rotorStaticRender);
  if (ClipState* spin = rotorsAnimation ? rotorsAnimation->find(rotorsAnimationClip) : nullptr) {
    spin->setSpeed(rotorAnimationFactor * RotorRPM);
  }
  if (rotorSoundEffect) {
    rotorSoundEffect->setPitch(rotorSoundPitchFactor * RotorRPM);
    rotorSoundEffect->setVolume(rotorSoundVolumeFactor * RotorRPM);
  }
  if (bladeSoundEffect) {
    // Keeps the blades audible with no collective: 5000 engine rpm gives 0.5 before any load is
    // added.
    const float unloaded = heliEngine->engineRPM * 0.0001f;
    bladeSoundEffect->setPitch(unloaded + bladeSoundPitchFactor * liftForce);
    bladeSoundEffect->setVolume(unloaded + bladeSoundVolumeFactor * liftForce);
  }
}

}  // namespace skyrend
