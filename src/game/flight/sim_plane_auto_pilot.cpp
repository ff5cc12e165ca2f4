#include "game/flight/sim_plane_auto_pilot.h"

#include "game/core/controls/cockpit_panel.h"
#include "game/core/controls/status_line.h"
#include "game/core/global.h"
#include "game/core/vehicle/terrain_following.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {
namespace {

constexpr float kDt = Clock::kStep;
constexpr float kSteepBank = 30;  // degrees: engaged steeper than this, it holds the turn
constexpr float kLockTurnRudder = 0.15f;
constexpr float kLockTurnSpeed = 75;   // m/s
constexpr float kThrottleBias = 50;    // m/s by which the player's throttle clings to its setting
constexpr float kPedalSlack = 0.175f;  // beyond it the pedals ask for a bank
constexpr float kBankPerPedal = -300;  // degrees
constexpr float kTrimRate = 0.5f;      // per second, of the height error's pull that it learns
constexpr float kTrimmedBank = 15;     // degrees of bank error within which it learns the roll trim
constexpr float kTrimmedHeight = 10;   // m of height error within which it learns the pitch trim
constexpr float kRudderPerSlip = 0.1f;       // per degree of sideslip
constexpr float kRudderPerBankError = 0.1f;  // per degree of bank short of the one held
constexpr float kSteadyClimb = 10;  // m/s: faster, the player's set height follows the aircraft
constexpr float kDeckHeight = 50;   // m above ground or water, below which it may be standing

/// The pitch damper would chatter at these speeds.
float pitchGainShare(float airspeed) { return airspeed >= 600 ? 0.4f : airspeed > 480 ? 0.5f : 1; }

}  // namespace

COMPONENT(SimPlaneAutoPilot,
          FIELDS(simAircraft, simAircraftControl, TFR_Radar, isAI, activate_auto_pilot, headingLCK,
                 TFRModeOn, enable_AutoThrottle, enableElevatorControl, enableAileronControl,
                 enableRuddControl, setASL, setAirSpeed, setBankAngle, setHeadingVector,
                 gainThrottle, gainPitch, gainPitchDamper, gainPitchAI, gainRoll, gainYaw,
                 gainHeading, verticalSpeedLimit, maxPitchAngle, maxBankAngle, limitStickControl,
                 limitThrottleMax, limitThrottleMin, APmaxAirSpeed, aircraftHeading),
          MESSAGES(SetAIAircraft, StartAutoPilot, StopAutoPilot, StartAutoPilotLockTurn, TouchTap,
                   PilotEjected),
          UNSENT(ResumeAutoPilot, RequestSyncConnnect), ORDER(SimAircraftControl::kOrder - 10));

void SimPlaneAutoPilot::StartAutoPilot() {
  const SimAircraft& aircraft = *simAircraft;
  aircraft.myRigid->broadcast("DisableEngineTorque");
  setBankAngle = std::abs(aircraft.bankAngle) > kSteepBank ? aircraft.bankAngle : 0;
  setHeadingVector = {};
  setFollowingTerrain(TFR_Radar && aircraft.altitudeAGL <= TFR_Radar->engageHeight());
  if (!TFRModeOn) setASL = aircraft.altitude;
  setAirSpeed = std::min(aircraft.fwdAirspeed, APmaxAirSpeed);
  heldPull = heldRoll = 0;
  prev_active_autopilot = std::exchange(activate_auto_pilot, true);
  simAircraftControl->enablePilotInput = false;
  simAircraftControl->enableThrottleInput = !enable_AutoThrottle;
}

void SimPlaneAutoPilot::StopAutoPilot() {
  simAircraft->myRigid->broadcast("EnableEngineTorque");
  if (lockTurnFact > 0) return;
  prev_active_autopilot = activate_auto_pilot = false;
  setFollowingTerrain(false);
  simAircraftControl->pitchGain = orgPitchGain;
  simAircraftControl->enablePilotInput = simAircraftControl->enableThrottleInput = true;
}

void SimPlaneAutoPilot::StartAutoPilotLockTurn() {
  enable_AutoThrottle = true;
  StartAutoPilot();
  lockTurnFact = kLockTurnRudder;
  setAirSpeed = kLockTurnSpeed;
}

void SimPlaneAutoPilot::ResumeAutoPilot() {
  if (!prev_active_autopilot) broadcast("StopAutoPilot");
}

void SimPlaneAutoPilot::TouchTap(const std::string& source) {
  if (source != "tapAuto") return;
  const bool engage = !activate_auto_pilot;
  object().parent()->broadcast(engage ? Name("StartAutoPilot") : Name("StopAutoPilot"));
  cockpit.say(engage ? "AutoPilot ON" : "AutoPilot OFF");
}

void SimPlaneAutoPilot::RequestSyncConnnect(Ref<Object> source) {
  source->broadcast("SetAutoPilotSync", object());
}

// Not at start: "StopAutoPilot" may come before it, and would restore a gain of nothing.
void SimPlaneAutoPilot::onCreate() { orgPitchGain = simAircraftControl->pitchGain; }

void SimPlaneAutoPilot::onStart() {
  if (isAI || Global::onlineMode == OnlineMode::Survival) callAfter("StartAutoPilot", 0.5f);
  headingLCK = false;
  if (isAI) return;

  cockpit.connect();
  if (!belongsToPlayer(*this)) return;
  if (cockpit.panel) {
    cockpit.panel->goAutoPilot = object();
    cockpit.panel->EnableTapAuto(true);
  }
  if (cockpit.statusLine) cockpit.statusLine->Clear();
}

void SimPlaneAutoPilot::onStep() {
  const SimAircraft& aircraft = *simAircraft;
  const Vec3 nose = object().forward();
  aircraftASL = aircraft.altitude;
  aircraftAirSpeed = aircraft.fwdAirspeed;
  aircraftHeading = wrap(atan2Deg(nose.x, nose.z), 360);
  if (!activate_auto_pilot) return;

  SimAircraftControl& control = *simAircraftControl;
  if (enable_AutoThrottle) {
    control.enableThrottleInput = false;
    control.inputThrottle = throttle();
  }
  const float pedals = commandBank();
  const float pitch = altError * 0.5f - aircraft.verticalSpeed * 4;
  outPitchAngle = blend(outPitchAngle, clamp(pitch, -maxPitchAngle, maxPitchAngle), kDt * 0.75f);

  if (enableElevatorControl) {
    control.inputEle = -(TFRModeOn ? pullForTerrain() : isAI ? pullForAI() : pullForPlayer());
  }
  if (enableAileronControl) {
    control.inputAil = rollForBank();
  }
  if (isAI) {
    if (enableRuddControl) control.inputRud = gainYaw * outBankAngle * -2;
  } else if (!headingLCK) {
    control.inputRud = rudderForBank(pedals);
  }
  control.pitchGain = orgPitchGain * pitchGainShare(aircraftAirSpeed);
}

void SimPlaneAutoPilot::setFollowingTerrain(bool following) {
  TFRModeOn = following;
  if (TFR_Radar) TFR_Radar->setFollowing(following);
}

float SimPlaneAutoPilot::throttle() const {
  // Engaged on the runway, as every ground start is for a moment, it must not roll away.
  const bool parked =
      setAirSpeed < simAircraft->stallSpeed && simAircraft->altitudeAGL < kDeckHeight;
  if (parked && !isAI) return 0;
  const float bias = isAI ? 0 : (simAircraftControl->inputThrottle * 2 - 1) * kThrottleBias;
  return clamp(gainThrottle * (bias + setAirSpeed - aircraftAirSpeed), limitThrottleMin,
               limitThrottleMax);
}

float SimPlaneAutoPilot::commandBank() {
  if (headingLCK) {
    outBearing = deltaAngle(aircraftHeading, setHeadingVector.y);
    const float toTheRight = clamp(outBearing * gainHeading, -maxBankAngle, maxBankAngle);
    outBankAngle = blend(outBankAngle, -toTheRight, kDt * 0.25f);
    return 0;
  }
  if (isAI) {
    outBankAngle = clamp(setBankAngle, -maxBankAngle, maxBankAngle);
    return 0;
  }
  float& pedals = CockpitPanel::rudderControl;
  if (lockTurnFact != 0) pedals = lockTurnFact;
  // A locked turn is within the pedals' slack, where the rudder alone hardly turns an aircraft
  // whose wings are held level: it banks instead, and circles.
  const bool banking = lockTurnFact != 0 || std::abs(pedals) > kPedalSlack;
  outBankAngle =
      clamp(setBankAngle + (banking ? pedals * kBankPerPedal : 0), -maxBankAngle, maxBankAngle);
  return std::abs(pedals) > kPedalSlack ? 0 : pedals;
}

float SimPlaneAutoPilot::rudderForBank(float pedals) const {
  if (outBankAngle == 0 || !enableRuddControl) return pedals;
  // Held in a bank, it slips towards the low wing, and the dihedral rolls it back by the slip: the
  // rudder keeps the turn free of slip, as a pilot flies one. Where a wing has lost lift or its
  // aileron and the stick cannot hold the bank, the rudder skids it into the turn, and the
  // dihedral that levels a sound aircraft holds the bank instead.
  const Vec3 air = simAircraft->vFuseAirspeedLocal;
  const float slip = atan2Deg(air.x, std::max(air.z, 1.f));  // degrees, towards the right wing
  const float shortOfBank = simAircraft->bankAngle - outBankAngle;
  const float correction = kRudderPerSlip * slip + kRudderPerBankError * shortOfBank;
  return clamp(pedals + limited(correction), -1, 1);
}

float SimPlaneAutoPilot::pullForTerrain() {
  const float limit = verticalSpeedLimit;
  if (TFR_Radar) setASL = TFR_Radar->targetHeight();
  altError = blend(altError, clamp(altError, -limit, 2 * limit), kDt * 0.5f);
  altError = blend(altError, clamp(setASL - aircraftASL, -limit, limit), kDt * 2);
  return 3 * limited(gainPitch * (altError - simAircraft->verticalSpeed * gainPitchDamper));
}

float SimPlaneAutoPilot::pullForAI() {
  altError = setASL - aircraftASL;
  return limited((outPitchAngle - simAircraft->pitchAngle) * gainPitchAI);
}

float SimPlaneAutoPilot::pullForPlayer() {
  const float climb = simAircraft->verticalSpeed;
  if (std::abs(climb) >= kSteadyClimb) setASL = aircraftASL;
  altError = setASL - aircraftASL;
  // An aircraft flown away from its trim speed needs a steady pull, which it learns as a pilot
  // would. Far off the height, the error is the elevator's to mend, not the trim's: learnt there,
  // through the swings of a holed airframe, the trim winds up and drives them ever wider.
  if (std::abs(altError) < kTrimmedHeight) {
    heldPull = limited(heldPull + kTrimRate * kDt * gainPitch * altError);
  }
  return 2 * limited(gainPitch * (altError - 2 * climb) + heldPull);
}

float SimPlaneAutoPilot::rollForBank() {
  const float error = simAircraft->bankAngle - outBankAngle;
  if (isAI) return limited(error * gainRoll);
  // A wing holed or shorn of its aileron lifts less than the other: held level or in a turn, the
  // aircraft rolls towards it until the stick holds against it, which it learns as it learns the
  // pitch trim. What it learns may take the whole stick, as a pilot's hand would.
  // Far off the bank, the error is the roll's to mend, not the trim's.
  if (std::abs(error) < kTrimmedBank) {
    heldRoll = clamp(heldRoll + kTrimRate * kDt * gainRoll * error, -1, 1);
  }
  return clamp(limited(error * gainRoll) + heldRoll, -1, 1);
}

}  // namespace skyrend
