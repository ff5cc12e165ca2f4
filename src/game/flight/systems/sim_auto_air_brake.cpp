/*
 * A slow repeating check decides from throttle, brake axis, airspeed and gear whether the air
 * brake is out, and setDeployed passes the result to the animation and upwards. The frame update
 * only fades the sound towards a level that follows the airspeed.
 */
#include "game/flight/systems/sim_auto_air_brake.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

COMPONENT(SimAutoAirBrake,
          FIELDS(airbrakeSound, animationMixer, aircraftControl, aircraft, useThrottle,
                 NoDeployWhenGearDown, throttleMinActivate, airspdMinActivate, airspdMinDeactivate,
                 animationSpeed, AirbrakeDeploy),
          MESSAGES(deployAirbrake, retractAirbrake, SlowStart, SlowUpdate));

// The brake axis is the player's, so an AI aircraft asks by its throttle alone.
bool wantsToSlowDown(const SimAircraftControl& control, float idle) {
  // "Brake" is fed by the keyboard's brake key where there is a keyboard.
  return control.inputThrottle < idle || (!control.isAI && Input::axis("Brake") > 0);
}

void SimAutoAirBrake::onStart() {
  callAfter("SlowStart", 3);
  repeat("SlowUpdate", 1, 1);
}

void SimAutoAirBrake::onFrame() {
  if (!airbrakeSound || !aircraft) return;
  // The roar rises from 0 at 25 m/s to 1 at 125; 75 gives 0.5.
  const float roar = AirbrakeDeploy ? (aircraft->fwdAirspeed - 25) / 100 : 0;
  airbrakeSound->setVolume(blend(airbrakeSound->volume(), roar, Clock::delta() * 2));
}

void SimAutoAirBrake::SlowUpdate() {
  if (!aircraftControl) return;
  const bool asked = useThrottle && wantsToSlowDown(*aircraftControl, throttleMinActivate);
  // Unasked and between the two speeds, neither branch runs and the brake stays as it is, which
  // stops it cycling around a single threshold.
  if (asked || aircraft->fwdAirspeed >= airspdMinActivate) {
    setDeployed(!(NoDeployWhenGearDown && animationMixer && animationMixer->gearDown));
  } else if (aircraft->fwdAirspeed < airspdMinDeactivate) {
    setDeployed(false);
  }
}

void SimAutoAirBrake::setDeployed(bool deployed) {
  if (animationMixer) animationMixer->AirbrakeDeploy(deployed, animationSpeed);
  AirbrakeDeploy = deployed;
  sendUp(deployed ? Name("SendAirbrakeDeploy") : Name("SendAirbrakeRetract"));
}

}  // namespace skyrend
