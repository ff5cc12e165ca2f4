/*
 * Aims and fires a turret on its own at a target drawn from the list it is sent. SetTargetList and
 * then SetTargetDist settle the target, GunAngleCalc periodically works out the angles to a point
 * ahead of it, and onFrame slews the platforms and sets fire while those angles are within the
 * limits. FireNow runs on its own timer and shoots only if act and fire are both set.
 */
#include "game/combat/turrets/gun_turret_ai_controller.h"

#include "engine/physics/physics.h"
#include "game/combat/aiming.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/global.h"
#include "game/core/sea_level.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {

namespace {

constexpr float kLongestFirstWait = 5;  // s
constexpr float kSecondsPerDelayRate = 20;
constexpr float kSilencingDamage = 0.15f;
constexpr float kRestTolerance = 3;    // degrees
constexpr float kHeightPerError = 50;  // m
constexpr float kNightError = 2;       // s

}  // namespace

COMPONENT(GunTurretAIController,
          FIELDS(FireMethodName, myTarget, myTargetDistance, platformYaw, platformPitch,
                 rotateSpeed, GunAimCalcDelay, minPitchAngle, maxPitchAngle, minYawAngle,
                 maxYawAngle, gunYaw, gunPitch, fireDelayRate, fireSpeedFactor_Inv, act,
                 aim_error_factor, scatter, simLandingGear, ActOnlyGearUp, fire, targetPitchAngle,
                 targetYawAngle, damage, targetGunGroup, targetGunGroups),
          MESSAGES(SetTargetList, SetTargetDist, ClearAllTargets, SetFireRateFactor, UpdateHealth,
                   PlayerBailed, VehicleDestroyed, WeaponAct, WeaponDeAct, SetWeaponIndex,
                   SetWeaponManager, Trigger, ReplyWithDesc, FireOnceReset, GunAngleCalc, FireNow),
          UNSENT(SetAct));
COMPONENT(GunTurretAISetFireRate, FIELDS(fireRate), MESSAGES(SlowStart));

void GunTurretAIController::onStart() {
  callAfter("FireNow", randomRange(0, kLongestFirstWait));
  repeat("GunAngleCalc", GunAimCalcDelay / 2, GunAimCalcDelay / 2);
  // Both platforms must be set by now; the angles they start with become the rest position.
  gunYaw = restYaw_ = platformYaw->localEuler().y;
  gunPitch = restPitch_ = platformPitch->localEuler().x;
  tellGuns("SetAIGunnerMode");
}

void GunTurretAIController::VehicleDestroyed() {
  act = false;
  if (const Ref<Collider> collider = get<Collider>()) collider->destroy();
  destroy();
}

void GunTurretAIController::Trigger(std::optional<int> index) {
  tellGuns("Trigger", index ? Value(*index) : Value());
}

// Targets

void GunTurretAIController::ClearAllTargets() {
  targets_.clear();
  myTarget = nullptr;
}

void GunTurretAIController::SetTargetDist(const std::vector<float>& distances) {
  if (targets_.empty()) {
    myTarget = nullptr;
    myTargetDistance = 0;
    return;
  }
  // A target once picked is kept while updates come in. If it is missing from the new list, the
  // index below is past the end and the last distance stays.
  if (!myTarget) {
    myTarget = pickAtRandom(targets_);
    broadcast("SetTarget", myTarget);
  }
  const std::size_t index = std::ranges::find(targets_, myTarget) - targets_.begin();
  if (index < std::min(targets_.size(), distances.size())) myTargetDistance = distances[index];
}

void GunTurretAIController::GunAngleCalc() {
  if (!act || !myTarget) return;
  Ref<Body> body = myTarget->get<Body>();
  if (!body && myTarget->parent()) body = myTarget->parent()->get<Body>();
  const Bearing bearing = bearingOf(object(), body ? leadPoint(*body) : myTarget->position());
  const Vec2 error = scatter > 0 ? gameRandom().insideUnitCircle() * scatter : Vec2();
  targetPitchAngle = bearing.pitch + error.y;
  targetYawAngle = bearing.yaw + error.x;
}

Vec3 GunTurretAIController::leadPoint(const Body& target) {
  const Vec3 position = target.object().position();
  const float flightTime = myTargetDistance / Global::bulletVelocity * kLeadFactor;
  const float heightError = kHeightPerError * aim_error_factor;
  const float timeError = aim_error_factor + kNightError * NightGunnery::gunner_error_factor;
  broadcast("SetTimer", flightTime);
  broadcast("SetTargetASL", fromSeaLevel(position).y + randomRange(-heightError, heightError));
  return position + target.velocity * (flightTime + randomRange(-timeError, timeError));
}

// Slewing and firing

void GunTurretAIController::onFrame() {
  if (!gearAllows(simLandingGear, ActOnlyGearUp)) {
    fire = false;
    return slewTo(0, 0);
  }
  if (!act) return;
  const bool inReach = myTarget && minPitchAngle <= targetPitchAngle &&
                       targetPitchAngle <= maxPitchAngle && minYawAngle <= targetYawAngle &&
                       targetYawAngle <= maxYawAngle;
  // Drops the target at the moment it leaves the limits, so that the next SetTargetDist draws
  // another.
  if (std::exchange(fire, inReach) && !inReach) myTarget = nullptr;
  if (inReach) {
    slewTo(targetPitchAngle, targetYawAngle);
  } else if (std::abs(deltaAngle(gunYaw, restYaw_)) > kRestTolerance) {
    slewTo(restPitch_, restYaw_);
  }
}

void GunTurretAIController::slewTo(float pitch, float yaw) {
  constexpr float kSettled = 0.01f;  // degrees
  // Each step covers a share of what is left, so the angle only creeps up on its goal; this
  // tolerance ends that. With 40 degrees left, rotateSpeed 1 and a 0.02 s frame, the step is 0.8
  // degrees.
  if (std::abs(deltaAngle(gunPitch, pitch)) + std::abs(deltaAngle(gunYaw, yaw)) < kSettled) return;
  const float fraction = Clock::delta() * rotateSpeed;
  point(blendAngle(gunPitch, pitch, fraction), blendAngle(gunYaw, yaw, fraction));
}

void GunTurretAIController::point(float pitch, float yaw) {
  gunPitch = pitch;
  gunYaw = yaw;
  if (platformYaw) setLocalAngle(*platformYaw, kYawAxis, yaw);
  if (platformPitch) setLocalAngle(*platformPitch, kPitchAxis, pitch);
}

void GunTurretAIController::FireNow() {
  // Books the next call before looking at act and fire, so an idle turret keeps its rhythm. The
  // default rate gives 9 to 11 s, or 2.25 to 2.75 s with a factor of 0.25. From a damage of 0.15
  // on nothing is booked, and the chain of calls ends.
  if (damage < kSilencingDamage) {
    const float wait = randomRange(-1, 1) + kSecondsPerDelayRate * fireDelayRate;
    callAfter("FireNow", fireSpeedFactor_Inv * wait);
  }
  if (!act || !fire) return;
  tellGuns(FireMethodName);
  if (!targetGunGroup) broadcast(FireMethodName);
}

// A gear in motion blocks the turret either way. Otherwise onlyWithGearUp decides: set, the gear
// must be up; unset, it must be down.
bool gearAllows(Ref<SimLandingGear> gear, bool onlyWithGearUp) {
  return !gear || (!gear->inprogress && gear->isGearDown != onlyWithGearUp);
}

}  // namespace skyrend
