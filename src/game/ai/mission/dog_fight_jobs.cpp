#include "game/ai/mission/dog_fight_jobs.h"

#include "game/ai/mission/dog_fight_ai.h"
#include "game/core/global.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

using AimSlot = DogFight_AI_JobSystem::Slot;
using StickSlot = DogFight_AI_JobSystem2::Slot;

constexpr float kPullOutTime = 10;       // s of flight, in a vertical dive
constexpr float kInverted = 100;         // degrees of bank
constexpr float kNearlyTooFast = 0.95f;  // of the speed at which he gives up
constexpr float kWellBelow = 10;         // m
constexpr float kClosingRate = 0.1f;     // m/s of overtake for each metre too far
constexpr float kMostOvertake = 15;      // m/s

/// The way out of a collision that is less than two seconds off. Both pilots of a head-on pass find
/// opposite ways.
std::optional<Vec3> swerve(Vec3 toTarget, Vec3 relativeVelocity) {
  constexpr float kWarningTime = 1.6f;  // s
  constexpr float kTooClose = 25;       // m
  const float time = -dot(toTarget, relativeVelocity) / lengthSquared(relativeVelocity);
  if (!(time > 0 && time < kWarningTime)) return std::nullopt;
  const Vec3 miss = toTarget + relativeVelocity * time;
  if (length(miss) > kTooClose) return std::nullopt;
  return -normalized(miss);
}

void observe(const DogFight_AI& pilot, AimSlot& slot) {
  Object* const target = pilot.myTarget.get();
  if (!target) return;
  const SimAircraft& aircraft = *pilot.aircraft;
  const Body* const targetBody = DogFight_AI_JobSystem::targetBodyOf(*target, slot);
  slot.toTarget = target->position() - pilot.object().position();
  slot.ownVelocity = pilot.myRigid->velocity;
  slot.targetVelocity = targetBody ? targetBody->velocity : Vec3();
  slot.pitch = aircraft.pitchAngle;
  slot.bank = aircraft.bankAngle;
  slot.height = aircraft.altitudeAGL;
  slot.airspeed = aircraft.fwdAirspeed;
  slot.stallSpeed = aircraft.stallSpeed;
  slot.topSpeedKmh = aircraft.topSpeed_kmh;
  slot.time = Clock::now();
}

void handOverAim(DogFight_AI& pilot, const AimSlot& slot) {
  if (!pilot.myTarget) return;
  pilot.steering = pilot.object().directionToLocal(slot.toAimPoint);
  pilot.targetDist = length(slot.toTarget);
  pilot.AGL_too_low = slot.breakOff;
  pilot.swerving = slot.swerving;
  pilot._setAutoAirspeed = slot.setAirspeed;
}

void handOverStick(DogFight_AI& pilot, const StickSlot& slot) {
  if (pilot.steering == Vec3()) return;
  pilot.inAileron = slot.stick.aileron;
  pilot.inElevator = slot.stick.elevator;
  pilot.inRudder = slot.stick.aileron * pilot.ruddFactor;
  pilot.fireNow = slot.fire;
  pilot.relTorque = slot.torque;
}

}  // namespace

COMPONENT(DogFight_AI_JobSystem, ORDER(-2));

// Two pilots who go for the same target close in on each other, and would collide unwarned.
void DogFight_AI_JobSystem::onFrame() {
  traffic_.clear();
  const auto gather = [this](const DogFight_AI& pilot, Slot& slot) {
    observe(pilot, slot);
    slot.position = pilot.object().position();
    traffic_.add({slot.position, pilot.myRigid->velocity});
  };
  const auto sort = [this] { traffic_.sort(); };
  // The work may run on the worker threads, which must not touch the scene.
  const auto work = [this](const DogFight_AI& pilot, Slot& slot) {
    findNeighbour(slot.position, slot);
    RunSim(pilot, slot);
  };
  pilots_.run(gather, sort, work, handOverAim);
}

const Body* DogFight_AI_JobSystem::targetBodyOf(Object& target, Slot& slot) {
  const Ref<Object> parent = target.parent();
  const bool isAimSpot = isAimSpotOfItsAircraft(target);
  if (slot.targetBody && slot.target == &target && slot.targetParent == parent &&
      slot.targetIsAimSpot == isAimSpot) {
    return slot.targetBody.get();
  }
  slot.target = &target;
  slot.targetParent = parent;
  slot.targetIsAimSpot = isAimSpot;
  slot.targetBody = bodyOfTarget(target);
  return slot.targetBody.get();
}

void DogFight_AI_JobSystem::findNeighbour(Vec3 position, Slot& slot) const {
  slot.toNeighbour.reset();
  if (const auto other = traffic_.nearestTo(position)) {
    slot.toNeighbour = other->position - position;
    slot.neighbourVelocity = other->velocity;
  }
}

void DogFight_AI_JobSystem::RunSim(const DogFight_AI& pilot, Slot& slot) {
  const bool divingIn =
      slot.pitch < 0 && slot.height < slot.pitch / -90 * slot.airspeed * kPullOutTime;
  slot.breakOff = divingIn || (slot.height < pilot.minimumAGL && std::abs(slot.bank) > kInverted);
  if (slot.breakOff) return;

  slot.toAimPoint = slot.toTarget;
  slot.swerving = false;
  if (slot.targetVelocity == Vec3()) {
    slot.setAirspeed = slot.topSpeedKmh;  // far beyond its reach: the throttle stays open
    return;
  }
  // The sine is his aiming error: he sweeps his fire to and fro across the target.
  const float range = length(slot.toTarget);
  const float lead = range / Global::bulletVelocity + std::sin(slot.time);
  const Vec3 relativeVelocity = slot.targetVelocity - slot.ownVelocity;
  slot.toAimPoint += relativeVelocity * lead;
  std::optional<Vec3> wayOut = swerve(slot.toTarget, relativeVelocity);
  if (!wayOut && slot.toNeighbour) {
    wayOut = swerve(*slot.toNeighbour, slot.neighbourVelocity - slot.ownVelocity);
  }
  slot.swerving = wayOut.has_value();
  if (wayOut) slot.toAimPoint = (normalized(slot.ownVelocity) + *wayOut) * range;

  slot.breakOff = slot.airspeed >= pilot.vne_ms;
  if (slot.airspeed > kNearlyTooFast * pilot.vne_ms) {
    slot.setAirspeed = 0;
  } else if (range <= pilot._firingRange / 2) {
    // Matching the target's speed would hold him where he first slowed: he creeps in to his
    // shortest range instead, and keeps there.
    const float overtake = clamp(kClosingRate * (range - pilot.targetRangeMin), 0, kMostOvertake);
    slot.setAirspeed = std::max(length(slot.targetVelocity) + overtake, slot.stallSpeed);
  } else {
    slot.setAirspeed = pilot.vne_ms;
  }
}

COMPONENT(DogFight_AI_JobSystem2, ORDER(-1));

void DogFight_AI_JobSystem2::onFrame() {
  pilots_.run([](const DogFight_AI&, Slot& slot) { slot.deltaTime = Clock::delta(); }, RunSim,
              handOverStick);
}

void DogFight_AI_JobSystem2::RunSim(const DogFight_AI& pilot, Slot& slot) {
  const float range = pilot.targetDist;
  const float skill = pilot.skillFactor;
  Vec3 steering = pilot.steering;
  // Close behind a target that is well below, he pulls up rather than push after it.
  if (range <= pilot.targetRangeMin && steering.y < -kWellBelow && !pilot.swerving) {
    steering.y = -steering.y;
  }

  const float effort =
      blend(pilot.manuverFactor, eagerness(pilot._firingRange, range), slot.deltaTime * skill);
  slot.stick =
      stickTowards(steering, range, skill, effort * pilot.rollFactor, effort * pilot.pitFactor);
  slot.fire =
      range <= pilot._firingRange && angleBetween(pilot.steering, kForward) <= pilot.firingMinAgle;

  const bool tracking = range > pilot.targetRangeMin && range < pilot._firingRange;
  const float share = slot.fire ? 2 : tracking ? 1 : 0;
  slot.torque = normalized(Vec3(-steering.y, steering.x, 0)) * (pilot.turnTorque * skill * share);
}

}  // namespace skyrend
