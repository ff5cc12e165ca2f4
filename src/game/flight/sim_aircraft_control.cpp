/*
 * Each step first takes the axes and the throttle from the cockpit panel where the two flags
 * allow, then turns them into surface angles. Aileron and elevator deflections shrink as airspeed
 * rises and are corrected by the body's own rotation; the rudder's is not. The ouput fields carry
 * separate figures, in which aileron and elevator flutter is exaggerated.
 */
#include "game/flight/sim_aircraft_control.h"

#include "engine/core.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/controls/control_mode.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kFlutterShown = 10;  // flutter is drawn larger than it acts

void deflect(Ref<SimAirfoil> surface, float degrees) {
  if (surface) surface->alpha_control = degrees;
}

}  // namespace

COMPONENT(SimAircraftControl,
          FIELDS(aircraft, ailLeft, ailRight, eleLeft, eleRight, rudder, rudder2, isAI, bankGain,
                 pitchGain, AilInputGain, EleInputGain, RuddInputGain, enablePilotInput,
                 enableThrottleInput, inputAil, inputEle, inputRud, inputThrottle),
          MESSAGES(SetAIAircraft, PilotEjected, Explode), ORDER(SimAircraftControl::kOrder));

void SimAircraftControl::PilotEjected() { enablePilotInput = enableThrottleInput = false; }

void SimAircraftControl::onStart() {
  if (!isAI) ControlModeOwner::setSceneMode(ControlModeOwner::ControlMode::AIRCRAFT);
  // The default of -10 becomes -5, so full pedal turns the rudder 5 degrees.
  RuddInputGain /= 2;
}

void SimAircraftControl::onStep() {
  readPilot();
  // The floor keeps the divisor at 61 or more. Full stick at the default AilInputGain and full
  // authority then gives -200 * 0.25 / 61, about -0.8 degrees.
  const float speed = std::max(length(aircraft->vFuseAirSpeed), kFullDeflectionSpeed) + 1;
  bankOffset = inputAil * controlSpeedSens_Ail * AilInputGain * kAileronShare / speed;
  pitchOffset = inputEle * controlSpeedSens_Ele * EleInputGain * kElevatorShare / speed;
  const Vec3 spin = object().directionToLocal(aircraft->myRigid->angularVelocity);

  const float aileron = bankOffset - spin.z * bankGain + inputAil_fluttering;
  deflect(ailLeft, aileron);
  deflect(ailRight, -aileron);
  // The aileron already holds the flutter once, so subtracting it leaves nine times the flutter on
  // show.
  ouputAil = inputAil_fluttering * kFlutterShown - aileron;

  const float elevator = pitchOffset + spin.x * pitchGain + inputEle_fluttering;
  deflect(eleLeft, elevator);
  deflect(eleRight, elevator);
  ouputEle = (inputEle_fluttering * kFlutterShown - elevator) * kElevatorShown;

  const float yaw = (inputRud + inputRud_fluttering) * RuddInputGain;
  deflect(rudder, yaw);
  deflect(rudder2, yaw);
  ouputRud = controlSpeedSens_Rud * yaw * -0.15f;
}

void SimAircraftControl::readPilot() {
  using Pilot = CockpitPanel;
  // With the flag off the axes keep their last values until something else, such as the autopilot,
  // writes them.
  if (enablePilotInput) {
    inputAil = Pilot::aileronControl;
    inputEle = Pilot::elevatorControl;
    inputRud = Pilot::rudderControl;
  }
  if (enableThrottleInput) inputThrottle = Pilot::throttleControl;
}

}  // namespace skyrend
