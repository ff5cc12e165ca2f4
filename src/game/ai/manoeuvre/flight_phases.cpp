#include "game/ai/manoeuvre/flight_phases.h"

#include "game/ai/piloting.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kTurnInTime = 10;  // s of flight from a waypoint
// Of the stall speed: in a bank of 60 degrees an aircraft stalls at 1.41 of it.
constexpr float kLeastTurningSpeed = 1.5f;

/// So that a flight does not act as one.
float hesitation() { return static_cast<float>(randomInt(0, 5)); }

}  // namespace

COMPONENT(ActionTakeOff, BASE(Manoeuvre),
          FIELDS(takeoffSpeed, levelOffAlt_AGL, verticalSpeedLimitTakeoff,
                 verticalSpeedLimitInitialClimb, landingGearUp_AGL, gearDown),
          MESSAGES(Stage1));

void ActionTakeOff::onEnable() {
  constexpr float kOvershoot = 100;  // m, since the autopilot eases into its set height
  initial_ALT = aircraft->altitude;
  control->inputThrottle = 1;
  autopilot->headingLCK = true;
  autopilot->setHeadingVector = {0, object().euler().y, 0};
  autopilot->setAirSpeed = takeoffSpeed;
  autopilot->setASL = initial_ALT + levelOffAlt_AGL + kOvershoot;
  autopilot->verticalSpeedLimit = verticalSpeedLimitTakeoff;
  repeat("Stage1", 1, randomRange(1, 3));
}

void ActionTakeOff::Stage1() {
  if (gearDown && aircraft->altitudeAGL >= landingGearUp_AGL) {
    gearDown = false;
    autopilot->verticalSpeedLimit = verticalSpeedLimitInitialClimb;
    aircraft->broadcast("ToggleGear");
  }
  if (aircraft->altitude >= initial_ALT + levelOffAlt_AGL) callAfter("StopAction", hesitation());
}

COMPONENT(ActionClimb, BASE(Manoeuvre), FIELDS(climbDeltaALT, verticalSpeedLimit),
          MESSAGES(CheckAlt));

void ActionClimb::onEnable() {
  returnStick(*autopilot);
  autopilot->enable_AutoThrottle = false;
  control->inputThrottle = 1;
  autopilot->setASL = aircraft->altitude + climbDeltaALT;
  autopilot->setBankAngle = 0;
  autopilot->maxBankAngle = 20;
  autopilot->verticalSpeedLimit = verticalSpeedLimit;
  repeat("CheckAlt", 0.5f, 0.5f);
}

void ActionClimb::CheckAlt() {
  if (aircraft->verticalSpeed > 0) StopAction();
}

COMPONENT(ActionWayPoint, BASE(Manoeuvre),
          FIELDS(waypoints, WP_speed_alt_ratio, rollFactor, verticalSpeedLimit, wpIndex,
                 cruiseSpeed),
          MESSAGES(SetActionWaypoint, SlowStart, Late_NextWP));

void ActionWayPoint::onEnable() {
  returnStick(*autopilot);
  autopilot->headingLCK = false;
  if (std::exchange(interrupted_, false)) SlowStart();
}

void ActionWayPoint::conclude() {
  interrupted_ = true;
  autopilot->headingLCK = false;
  autopilot->setASL = aircraft->altitude;
  autopilot->enableElevatorControl = autopilot->enableAileronControl = true;
}

void ActionWayPoint::SlowStart() {
  if (wpIndex < std::ssize(waypoints)) temp_CurrentWaypoint = currentWP = waypoints[wpIndex];
}

void ActionWayPoint::onFrame() {
  if (!currentWP) return;
  const float gap = distance(object().position(), currentWP->position());
  if (gap < autopilot->aircraftAirSpeed * kTurnInTime) {
    wpIndex = (wpIndex + 1) % static_cast<int>(waypoints.size());
    currentWP = waypoints[wpIndex];
    callAfter("Late_NextWP", hesitation());
  }
  setSpeed();
  if (!temp_CurrentWaypoint || gap <= 0) return;
  const Vec3 goal = temp_CurrentWaypoint->position();
  autopilot->setBankAngle = -object().pointToLocal(goal).x / gap * rollFactor * 10000;
  autopilot->verticalSpeedLimit = verticalSpeedLimit;
  autopilot->setASL = goal.y - seaLevelOrigin().y;
}

void ActionWayPoint::setSpeed() {
  const float wanted = std::max(WP_speed_alt_ratio * autopilot->setASL, 2 * aircraft->stallSpeed) +
                       std::sin(Clock::now()) * randomRange(1, 50);
  // The fidget may take as much as 50 m/s off a speed of twice the stall, which is less than the
  // stall itself for most fighters: one that turns for its next waypoint at that speed stalls in
  // the bank and spirals round the last. It never asks for less than it needs in a turn.
  const float speed = std::max(wanted, kLeastTurningSpeed * aircraft->stallSpeed);
  autopilot->setAirSpeed = cruiseSpeed > 0 ? std::min(speed, cruiseSpeed) : speed;
}

}  // namespace skyrend
