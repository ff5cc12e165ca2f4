/*
 * Moves an aircraft by simple rules in place of aerodynamics. Each physics step measures attitude
 * and height, picks a flight phase from them, turns the object by small fixed angles and then
 * carries it along its own axes. The forward speed in moveDirection.z links the steps: advance()
 * changes it and decides by it whether the next step may steer. Once a second SlowUpdate looks for
 * an object with the followed tag or, when it has a target, copies the speed of that target's
 * body.
 */
#include "game/ai/simple/ai_fixed_wing_aircraft.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/angles.h"
#include "game/core/sea_level.h"

namespace skyrend {
namespace {

constexpr float kProbeRange = 50000;  // m
constexpr float kPitchGain = 10;
constexpr float kBearingPerBank = 1.5f;

}  // namespace

COMPONENT(AI_FixedWing_Aircraft,
          FIELDS(heliMode, heli_X_RenderFact, heli_Y_RenderFact, heli_Z_RenderFact, tRenderer,
                 tTarget, followThis_GO_Tag, minTargetDistance, targetTrackingSpd, targetFwdSpeed,
                 targetASL, targetHDG, altitudeError, pitch_bank_error, fwdAccelFactor,
                 turnRateFactor, pitchAngularVFactor, bankAngularVFactor, rotateSpeed, minSpeed,
                 maxFwdSpeed, minAGL, maxPitchAngle, maxBankAngle, gravity, terrainLayer,
                 charController, moveDirection, flightPhase, myASL, myAGL),
          MESSAGES(SetTarget, SlowUpdate, HealthUpdate));

void AI_FixedWing_Aircraft::SlowUpdate() {
  if (followThis_GO_Tag.empty()) return;
  if (tTarget) {
    if (rigTarget) targetFwdSpeed = rigTarget->speed();
    return;
  }
  tTarget = Scene::findTagged(followThis_GO_Tag);
  if (!tTarget) return;
  rigTarget = tTarget->get<Body>();
  // The target may be a part without a body of its own, so the parent's body is tried as well.
  if (!rigTarget && tTarget->parent()) rigTarget = tTarget->parent()->get<Body>();
}

// It cannot fall, so it blows up where it is.
void AI_FixedWing_Aircraft::HealthUpdate(float percent) {
  if (percent <= 0) getAbove<SimDamagablePart>()->UnitExplode();
}

void AI_FixedWing_Aircraft::onStep() {
  if (heliMode && tRenderer) {
    // The tilt grows with the speed: at 50 m/s and a factor of -0.1 it is -5 degrees.
    tRenderer->setLocalEuler(Vec3(heli_X_RenderFact, heli_Y_RenderFact, heli_Z_RenderFact) *
                             moveDirection.z);
  }
  // The order matters: the phase depends on fresh measurements, steering on the phase, and the
  // move on the new attitude. The lookAtTarget tested here was set by the last step's advance().
  measure();
  choosePhase();
  if (lookAtTarget) steer();
  advance();
}

void AI_FixedWing_Aircraft::measure() {
  const Vec3 here = object().position();
  const Vec3 angles = object().euler();
  myBankAngle = signedAngle(angles.z);
  // A positive euler x is nose down, hence the minus.
  myPitchAngle = -signedAngle(angles.x);
  myASL = here.y - seaLevelOrigin().y;
  // When the ray meets no terrain, myAGL keeps its last value.
  if (const auto hit = Physics::raycast(here, -kUp, kProbeRange, terrainLayer))
    myAGL = hit->distance;
}

// The first case that fits wins: flying speed comes before ground clearance, and clearance before
// the target. With the defaults it climbs below 900 m (1000 - 100), even when its target is lower.
void AI_FixedWing_Aircraft::choosePhase() {
  using enum FlightPhase;
  if (moveDirection.z <= rotateSpeed) {
    flightPhase = Level;
  } else if (myAGL < minAGL - altitudeError) {
    flightPhase = TakeoffClimb;
  } else if (tTarget) {
    flightPhase = TargetTracking;
    const Vec3 way = tTarget->position() - object().position();
    sight(lookRotation(way));
    // With a followed tag the speed belongs to SlowUpdate, which matches the target's.
    if (followThis_GO_Tag.empty()) return;
    targetFwdSpeed = length(way) > minTargetDistance ? maxFwdSpeed : targetTrackingSpd;
  } else {
    const float tooLow = targetASL - myASL;
    // With a targetASL of 1000 and an error of 100, it climbs at 850 m, dives at 1150 m and flies
    // level at 950 m.
    flightPhase = tooLow > altitudeError ? Climb : tooLow < -altitudeError ? Dive : LevelManuver;
    sight(fromEuler(0, targetHDG, 0));
  }
}

// Compares the object's up and right axes with those of the wanted rotation, which gives the pitch
// and bearing still to be turned through, in the signs that steer() expects.
void AI_FixedWing_Aircraft::sight(Quat wanted) {
  const Object& self = object();
  myTargetPitch = -Utils::ContAngle(self.up(), wanted * kUp, self.right());
  myTargetBearing = -Utils::ContAngle(self.right(), wanted * kRight, self.up());
}

float AI_FixedWing_Aircraft::stepTowards(float angle, float wanted, float step) const {
  // A fixed step with a dead band. The default steps of 0.1 and 0.5 degrees are smaller than the
  // band of 2, so the angle comes to rest in it and does not swing about the wanted value.
  return std::abs(wanted - angle) > pitch_bank_error ? sign(wanted - angle) * step : 0;
}

float AI_FixedWing_Aircraft::pitchStep() const {
  using enum FlightPhase;
  const float step = pitchAngularVFactor;
  switch (flightPhase) {
    case Climb:
    // At the pitch limit the step is zero, so the aircraft holds its climb. The dive below mirrors
    // this.
    case TakeoffClimb: return myPitchAngle < maxPitchAngle ? step : 0;
    case Dive: return myPitchAngle > -maxPitchAngle ? -step : 0;
    case TargetTracking:
      return stepTowards(myPitchAngle,
                         clamp(myTargetPitch * kPitchGain, -maxPitchAngle, maxPitchAngle), step);
    case Level:
    case LevelManuver: break;
  }
  // Levels out by at most one step, and the last, smaller step ends exactly at zero.
  return clamp(-myPitchAngle, -step, step);
}

void AI_FixedWing_Aircraft::steer() {
  // A target 45 degrees to the left asks for 30 degrees of left bank. The default limit of 80 is
  // reached at a bearing of 120.
  const float wantedBank = clamp(myTargetBearing / kBearingPerBank, -maxBankAngle, maxBankAngle);
  // The turn comes from the bank already flown, not from the bearing: 80 degrees of left bank turn
  // it 0.24 degrees left in a step. These are angles per step, so a different step length changes
  // how fast it turns.
  object().setLocalEuler(object().localEuler() +
                         Vec3(-pitchStep(), -myBankAngle * turnRateFactor,
                              stepTowards(myBankAngle, wantedBank, bankAngularVFactor)));
}

void AI_FixedWing_Aircraft::advance() {
  // The floor also covers a targetTrackingSpd of 0, so near its target it slows to minSpeed and
  // does not stop.
  targetFwdSpeed = std::max(targetFwdSpeed, minSpeed);
  moveDirection.z = blend(moveDirection.z, targetFwdSpeed, fwdAccelFactor * Clock::delta());
  if (charController->grounded()) {
    moveDirection.y = 0;
    // On the ground steering is switched on at take-off speed but not off. In the air it follows
    // the speed both ways.
    if (moveDirection.z >= rotateSpeed) lookAtTarget = true;
  } else {
    lookAtTarget = moveDirection.z >= rotateSpeed;
    if (!lookAtTarget) moveDirection.y = -gravity;
  }
  // The velocity is in the aircraft's own axes, so raising the nose is what makes it climb.
  charController->move(object().directionToWorld(moveDirection) * Clock::delta());
}

}  // namespace skyrend
