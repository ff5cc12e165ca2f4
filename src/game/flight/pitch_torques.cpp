/*
 * Adds pitch torque straight to a body, in one component from the pilot's elevator input and in
 * the other from the height above ground.
 */
#include "game/flight/pitch_torques.h"

#include "engine/core.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

COMPONENT(SimTorqueControl,
          FIELDS(aircraftControl, aircraft, elevatorTorqueFactor, elevatorTorqueSmooth));
COMPONENT(SimAircraft_AI, FIELDS(aircraft, maxPitchTorque, minAGL, maxPitchAngle));

void SimTorqueControl::onStep() {
  // At full stick and 50 m/s the default factor asks for 5000 N·m, which the next line eases in.
  const float wanted = aircraftControl->inputEle * aircraft->fwdAirspeed * elevatorTorqueFactor;
  elevatorTorque = blend(elevatorTorque, wanted, Clock::kStep * elevatorTorqueSmooth);
  aircraft->myRigid->addLocalTorque(kRight * elevatorTorque);
}

void SimAircraft_AI::onFrame() {
  constexpr float kSteepestFrom = 100;  // m too low
  const float climb = std::min((minAGL - aircraft->altitudeAGL) / kSteepestFrom, 1.f);
  // The torque vanishes where the two shares match: 50 m too low asks for 0.5, met at 30 degrees
  // nose up when maxPitchAngle is 60.
  pitchTorque = (climb - aircraft->pitchAngle / maxPitchAngle) * maxPitchTorque;
}

// Negated because a positive turn about the right axis lowers the nose.
void SimAircraft_AI::onStep() { get<Body>()->addLocalTorque(kRight * -pitchTorque); }

}  // namespace skyrend
