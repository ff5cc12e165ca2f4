/*
 * Flies by writing the same control inputs that a pilot would, each from an error against a value
 * captured on engaging. A tap broadcasts a start or stop message, which sets the flag that onFrame
 * checks. While engaged, onFrame shuts out pilot input and works out collective, cyclic and pedals
 * anew every frame.
 */
#include "game/flight/helicopter/sim_heli_auto_pilot.h"

#include "game/core/angles.h"
#include "game/core/controls/touch_control.h"
#include "game/core/surroundings.h"
#include "game/flight/cockpit_link.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

// Before the rotor, which must read its collective before the control law puts the pilot's back.
COMPONENT(SimHeliAutoPilot,
          FIELDS(simAircraft, simAircraftControl, activate, setAGL, setPitchAngle, setHeading,
                 posTarget, gainThrottle, gainRoll, gainYaw, limitCyclicControl, limitThrottleMax,
                 limitThrottleMin, limitYaw, limitPitchAngle, APhoverAirspeed),
          MESSAGES(StartAutoPilot, StopAutoPilot, TouchTap),
          ORDER(SimAircraftControl::kOrder - 10));

void SimHeliAutoPilot::StartAutoPilot() {
  setHeading = object().euler().y;
  setAGL = simAircraft->altitude;
  const bool hovering = simAircraft->fwdAirspeed <= APhoverAirspeed;
  // Only a level or nose-down attitude is held: at cruise, -12 stays -12, -40 becomes -30 with the
  // default limit, and 5 becomes 0.
  setPitchAngle = hovering ? 0 : clamp(simAircraft->pitchAngle, -limitPitchAngle, 0);
  activate = true;
}

void SimHeliAutoPilot::TouchTap(const std::string& source) {
  if (source != "tapAuto") return;
  // Taken before the broadcast, which can change activate, so that message and text agree.
  const bool engage = !activate;
  object().parent()->broadcast(engage ? Name("StartAutoPilot") : Name("StopAutoPilot"));
  tellEnvironment("showText", engage ? "Auto Pilot ON" : "Auto Pilot OFF");
}

void SimHeliAutoPilot::onStart() {
  tHeadingRef = object().addChild("tHeadingRef");
  // Only the player's own helicopter claims the button; one flown by others must not take its
  // taps.
  const Ref<Object> button = belongsToPlayer(*this) ? Scene::findTagged("uiControlAuto") : nullptr;
  if (button) button->get<TouchControl>()->setTouchEventTarget(object());
}

void SimHeliAutoPilot::onFrame() {
  constexpr float kPitchGain = 0.03f;
  SimAircraftControl& control = *simAircraftControl;
  // Written before the early return, so the pilot gets the controls back on the first frame after
  // disengaging.
  control.enablePilotInput = !activate;
  if (!activate) return;

  const SimAircraft& aircraft = *simAircraft;
  // Taking off the vertical speed looks about one second ahead and damps the approach: 10 m too
  // low but climbing at 9.5 m/s leaves 0.5, half collective at the default gain.
  const float tooLow = setAGL - aircraft.altitude - aircraft.verticalSpeed;
  const float drift = aircraft.bankAngle - aircraft.vFuseGndSpeedLocal.x;
  const float yaw = headingError() - aircraft.vFuseAngular.y;
  control.inputThrottle = clamp(tooLow * gainThrottle, limitThrottleMin, limitThrottleMax);
  // A nose above the wanted pitch gives a positive input, which lowers it: 5 degrees too high
  // gives 0.15. Unlike the other inputs this one has no clamp here.
  control.inputEle = (aircraft.pitchAngle - setPitchAngle) * kPitchGain;
  control.inputRud = -clamp(yaw * gainYaw, -limitYaw, limitYaw);
  control.inputAil = clamp(drift * gainRoll, -limitCyclicControl, limitCyclicControl);
}

float SimHeliAutoPilot::headingError() {
  // The reference is a child and turns with the helicopter, so its rotation is set afresh on each
  // call before it is read. A zero posTarget means none, so the exact world origin can't be faced.
  if (posTarget == Vec3()) {
    tHeadingRef->setEuler({0, setHeading, 0});
  } else {
    tHeadingRef->lookAt(posTarget);
  }
  return Utils::ContAngle(tHeadingRef->forward(), object().forward(), object().up());
}

}  // namespace skyrend
