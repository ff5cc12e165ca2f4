/*
 * Flies manoeuvres by setting autopilot targets and limits when enabled, then watching the
 * aircraft with repeated checks until an end condition calls StopAction(). The conclude() methods
 * put the autopilot back into a state for ordinary flight and report. Staged manoeuvres run one
 * check at a time, each waiting for an attitude that the next relies on. ActionController and
 * ActionDefense fly nothing themselves: they activate the objects that carry manoeuvres.
 */
#include "game/ai/manoeuvre/aerobatics.h"

#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kCheckPeriod = 0.1f;  // s
constexpr float kLevel = 20;          // degrees of pitch or bank

void nextStage(Component& manoeuvre, Name finished, Name next) {
  // The old check must stop, or both stages would run side by side.
  manoeuvre.cancel(finished);
  manoeuvre.repeat(next, kCheckPeriod, kCheckPeriod);
}

}  // namespace

COMPONENT(ActionDive, BASE(Manoeuvre),
          FIELDS(dive_delta_ALT, maxDiveAngle, minTimer, maxTimer, reportCompleted),
          MESSAGES(CheckAltitude));

void ActionDive::onEnable() {
  stopWithin(minTimer, maxTimer);
  // The height to end at is fixed now: from 5000 m with a delta of 1000, the dive ends at 4000 m.
  autopilot->setASL = targetAlt = aircraft->altitude - dive_delta_ALT;
  autopilot->enableElevatorControl = true;
  // The automatic throttle must be off, or it could override the full throttle set below.
  autopilot->enable_AutoThrottle = autopilot->headingLCK = false;
  autopilot->maxPitchAngle = maxDiveAngle;
  control->inputThrottle = 1;
  repeat("CheckAltitude", kCheckPeriod, kCheckPeriod);
}

void ActionDive::CheckAltitude() {
  if (aircraft->altitude <= targetAlt) StopAction();
}

void ActionDive::conclude() {
  autopilot->enable_AutoThrottle = true;
  // The speed reached in the dive becomes the one to hold, so the returning automatic throttle
  // does not pull back to an older target.
  autopilot->setAirSpeed = aircraft->fwdAirspeed;
  reportCompletion(reportCompleted);
}

COMPONENT(ActionLevel, BASE(Manoeuvre), FIELDS(glideMode, reportCompleted));

void ActionLevel::onEnable() {
  autopilot->setAirSpeed = aircraft->fwdAirspeed;
  autopilot->enable_AutoThrottle = true;
  autopilot->headingLCK = false;
  autopilot->setBankAngle = 0;
  if (!glideMode) autopilot->enableElevatorControl = true;
  autopilot->setASL = aircraft->altitude;
  // Reports here because this class has no conclude() of its own.
  reportCompletion(reportCompleted);
  StopAction();
}

COMPONENT(ActionLoop, BASE(Manoeuvre), FIELDS(halfLoop, reportComplete, minSpeed),
          MESSAGES(Update_Stage1, Update_Stage2));

void ActionLoop::onEnable() {
  if (aircraft->fwdAirspeed < minSpeed) return StopAction();
  autopilot->maxPitchAngle = autopilot->maxBankAngle = 180;
  // A target far out of reach keeps the nose coming up; the limits of 180 degrees let it go past
  // the vertical.
  autopilot->setASL = aircraft->altitude + 10000;
  autopilot->headingLCK = false;
  autopilot->enableElevatorControl = true;
  repeat("Update_Stage1", kCheckPeriod, kCheckPeriod);
}

void ActionLoop::Update_Stage1() {
  // The half loop ends at a pitch of 20 degrees or less, which level flight already meets, so that
  // test must wait for a steep climb.
  if (aircraft->pitchAngle > 80) nextStage(*this, "Update_Stage1", "Update_Stage2");
}

void ActionLoop::Update_Stage2() {
  if (halfLoop ? aircraft->pitchAngle > kLevel : aircraft->pitchAngle < -kLevel) return;
  if (!halfLoop) autopilot->setASL = aircraft->altitude;
  StopAction();
}

void ActionLoop::conclude() {
  // Takes back the limit of 180 degrees, with which any later change of height could pitch the
  // aircraft right over.
  autopilot->maxPitchAngle = 10;
  autopilot->setBankAngle = 0;
  reportCompletion(reportComplete);
}

COMPONENT(ActionRoll, BASE(Manoeuvre),
          FIELDS(bankAngle, timeMin, timeMax, minBankAngle, maxBankAngle, maintainALT, pullElevator,
                 reportCompleted),
          MESSAGES(PullElevator));

void ActionRoll::onEnable() {
  stopWithin(timeMin, timeMax);
  // One positive bound is enough to turn the draw on, and the result replaces bankAngle. Otherwise
  // bankAngle is used as it stands.
  if (minBankAngle > 0 || maxBankAngle > 0) bankAngle = randomRange(minBankAngle, maxBankAngle);
  autopilot->headingLCK = false;
  autopilot->setBankAngle = bankAngle;
  // The sign only gives the side: a bank of -60 needs a limit of 60.
  autopilot->maxBankAngle = std::abs(bankAngle);
  autopilot->enableElevatorControl = maintainALT;
  if (maintainALT) {
    autopilot->setASL = aircraft->altitude;
    autopilot->enable_AutoThrottle = true;
    autopilot->setAirSpeed = aircraft->fwdAirspeed + 1000;
  }
  if (pullElevator) callAfter("PullElevator", 3);
}

// Measured from the height at the time of the call, not from that at the start of the roll.
void ActionRoll::PullElevator() { autopilot->setASL = aircraft->altitude + 2000; }

// Levels the wings and gives the elevator back to the autopilot, which a roll without maintainALT
// had taken away.
void ActionRoll::conclude() {
  autopilot->setBankAngle = 0;
  autopilot->maxBankAngle = kLevel;
  autopilot->enableElevatorControl = true;
  reportCompletion(reportCompleted);
}

COMPONENT(ActionBarrelRoll, BASE(Manoeuvre), FIELDS(minSpeed, ac),
          MESSAGES(Update_Stage1, Update_Stage2, Update_Stage3));

void ActionBarrelRoll::onEnable() {
  constexpr float kLongest = 20;  // s
  if (aircraft->fwdAirspeed < minSpeed) return StopAction();
  autopilot->enable_AutoThrottle = false;
  control->inputThrottle = 0;
  repeat("Update_Stage1", kCheckPeriod, kCheckPeriod);
  // Ends the manoeuvre even if a stage never sees the attitude that it waits for.
  callAfter("StopAction", kLongest);
}

void ActionBarrelRoll::Update_Stage1() {
  if (aircraft->pitchAngle < 50) return;
  autopilot->enableElevatorControl = false;
  // Only the index is written; the controller sees the change in its onFrame() and swaps the
  // running entry.
  ac->brainActionIndex = randomInt(1, 3);
  nextStage(*this, "Update_Stage1", "Update_Stage2");
}

void ActionBarrelRoll::Update_Stage2() {
  // The last stage looks for a small bank, which holds before the roll as well, so it may start
  // only once the aircraft is well over to either side.
  if (std::abs(aircraft->bankAngle) >= 90) nextStage(*this, "Update_Stage2", "Update_Stage3");
}

void ActionBarrelRoll::Update_Stage3() {
  if (std::abs(aircraft->bankAngle) > kLevel) return;
  // Without this, the check would go on through the last second and schedule more stops.
  cancel("Update_Stage3");
  autopilot->enableElevatorControl = true;
  ac->brainActionIndex = 3;
  callAfter("StopAction", 1);
}

void ActionBarrelRoll::conclude() {
  autopilot->enable_AutoThrottle = true;
  reportCompletion(true);
}

COMPONENT(ActionController, FIELDS(brainActionIndex, pilotActions));

void ActionController::onEnable() {
  object().parent()->broadcast("StartAutoPilot");
  // Set together with the start below, so the first onFrame() sees no change and does not restart
  // the entry. An index outside the list throws.
  brainActionIndex_prev = brainActionIndex;
  pilotActions.at(brainActionIndex)->setActive(true);
}

void ActionController::onFrame() {
  // Stores the new index and compares the old: going from 1 to 2 yields 1, so the switch goes
  // ahead.
  if (std::exchange(brainActionIndex_prev, brainActionIndex) == brainActionIndex) return;
  // All go off before one comes on, so two manoeuvres never steer at once.
  show(pilotActions, false);
  pilotActions.at(brainActionIndex)->setActive(true);
}

void ActionController::onDisable() {
  // The next enabling begins with entry 0 again.
  brainActionIndex = 0;
  show(pilotActions, false);
}

COMPONENT(ActionDefense, BASE(Manoeuvre),
          FIELDS(lowALT, hiALT, lowALT_actions, midALT_actions, highALT_actions),
          MESSAGES(ActionCompleted));

void ActionDefense::onEnable() {
  const float altitude = aircraft->altitude;
  // Both bounds belong to the middle band: with the defaults, exactly 2000 m or 5000 m picks from
  // midALT_actions.
  const auto& suitable = altitude < lowALT  ? lowALT_actions
                         : altitude > hiALT ? highALT_actions
                                            : midALT_actions;
  show(pickAtRandom(suitable), true);
}

void ActionDefense::conclude() {
  // All of them: one that was left on would start beside the next choice.
  for (const auto* actions : {&lowALT_actions, &midALT_actions, &highALT_actions}) {
    show(*actions, false);
  }
  sendUp("OnDefendCompleted");
}

}  // namespace skyrend
