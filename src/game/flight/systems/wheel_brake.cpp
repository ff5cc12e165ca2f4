/*
 * Sets one wheel's brake torque each frame from throttle, airspeed and height, except on AI
 * aircraft.
 */
#include "game/flight/systems/wheel_brake.h"

#include "engine/core.h"
#include "engine/physics/wheel_collider.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

COMPONENT(WheelBrake, FIELDS(aircraft, aircraftControl, wc, isAI, maxBrakeTorque,
                             throttle_min_activated, maxAirspeed, handbrakeMode));

void WheelBrake::onFrame() {
  constexpr float kAirborneHeight = 50;    // m
  constexpr float kAirborneBrake = 10000;  // N·m
  if (isAI || !wc || !aircraft) return;

  const bool idle = aircraftControl->inputThrottle < throttle_min_activated;
  handbrakeMode = idle && aircraft->fwdAirspeed <= maxAirspeed;
  // With the throttle open, the brake holds the wheel from 50 m up and releases it below that,
  // leaving it free for a take-off run.
  const bool airborne = !idle && aircraft->altitudeAGL >= kAirborneHeight;
  wc->brakeTorque = handbrakeMode ? maxBrakeTorque : airborne ? kAirborneBrake : 0;
}

}  // namespace skyrend
