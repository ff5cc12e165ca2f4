/*
 * Finds, leads and shoots at targets for one gun, and turns a gunner's request into a missile
 * launch. A search every three seconds sets myTarget; each late frame aims ahead of it and, once
 * tGun points closely enough, tries to fire, held back by a counter that physics steps advance.
 * The request goes out as FireWithTarget below tGun, where the launcher passes the target to the
 * seekers, waits, and triggers the pods.
 */
#include "game/combat/turrets/ai_gunner.h"

#include "engine/physics/physics.h"
#include "game/combat/aiming.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

constexpr float kSearchPeriod = 3;       // s
constexpr float kProjectileSpeed = 480;  // m/s
constexpr float kSlewRate = 40;          // of the remaining angle, a second
constexpr float kLockTime = 1;           // s

float limited(float angle, float low, float high) { return clamp(signedAngle(angle), low, high); }

}  // namespace

COMPONENT(AIGunner,
          FIELDS(not_expose_until_fire, targetParent, tGun, myTarget, targetLayer, pointGunAtTarget,
                 range, isFirable, max_target_offset_angle, max_yaw_angle, min_yaw_angle,
                 max_pitch_angle, min_pitch_angle, ignore_player, minfireRate, maxfireRate,
                 targetTag, act),
          MESSAGES(Explode, SlowUpdate));

void AIGunner::onEnable() { repeat("SlowUpdate", kSearchPeriod, kSearchPeriod); }

void AIGunner::Explode() {
  myTarget = nullptr;
  act = false;
}

// A set targetTag admits objects with that tag, whatever ignore_player says, and also players and
// aim spots unless ignore_player is on. An empty tag admits everything found except, with
// ignore_player, aim spots and direct children of a player.
bool AIGunner::isCandidate(const Object& object) const {
  if (!targetTag.empty()) {
    const bool isPlayers = object.tag() == "Player" || isAimSpot(object);
    return object.tag().view() == targetTag || (isPlayers && !ignore_player);
  }
  const bool onPlayer = object.parent() && object.parent()->tag() == "Player";
  return !ignore_player || !(isAimSpot(object) || onPlayer);
}

void AIGunner::SlowUpdate() {
  if (!act) return;
  const Vec3 here = object().position();
  const std::vector<Ref<Collider>> found = Physics::overlapSphere(here, range, targetLayer);
  if (found.empty()) return void(myTarget = nullptr);

  // The first collider holds the place until a nearer candidate turns up. This also admits a large
  // object that touches the sphere while its own position lies outside, say at 1010 m with a range
  // of 1000.
  Object* chosen = &found.front()->object();
  float nearest = range;
  for (const Ref<Collider> collider : found) {
    const float gap = distance(here, collider->object().position());
    if (gap >= nearest || !isCandidate(collider->object())) continue;
    nearest = gap;
    chosen = &collider->object();
  }
  if (!isCandidate(*chosen)) return;
  // onLateFrame looks for a Body on myTarget itself, so taking the parent lets the parent's body,
  // if it has one, supply the lead.
  const bool marksParent =
      chosen->tag() == "aimSpotUSA" || (targetParent && chosen->tag() == "aimSpotNVA");
  myTarget = marksParent ? chosen->parent() : chosen;
}

void AIGunner::onLateFrame() {
  if (!myTarget || !tGun) return;
  const Ref<Body> body = myTarget->get<Body>();
  const float flightTime = distance(object().position(), myTarget->position()) / kProjectileSpeed;
  // At 960 m the flight time is 2 s, so a target crossing at 100 m/s is led by 200 m. Without a
  // body the aim is at its present position.
  const Vec3 lead = myTarget->position() + (body ? body->velocity : Vec3()) * flightTime;
  if (pointGunAtTarget) turnGun(lead);
  if (angleBetween(tGun->forward(), lead - tGun->position()) < max_target_offset_angle) FireNow();
}

void AIGunner::turnGun(Vec3 point) const {
  const Quat wanted = lookRotation(point - tGun->position());
  tGun->setRotation(blend(tGun->rotation(), wanted, kSlewRate * Clock::delta()));
  const Vec3 angles = tGun->localEuler();
  tGun->setLocalEuler({limited(angles.x, min_pitch_angle, max_pitch_angle),
                       limited(angles.y, min_yaw_angle, max_yaw_angle), angles.z});
}

void AIGunner::FireNow() {
  if (!isFirable) return;
  fireRate = randomInt(minfireRate, maxfireRate);
  if (rateCounter < static_cast<float>(fireRate)) return;
  rateCounter = 0;
  tGun->broadcastRequired("FireWithTarget", myTarget);
}

// Counting stops at the interval in force. That interval starts at 0, so the count does not move
// until FireNow has drawn one, and with the default range the first shot waits as well.
void AIGunner::FireRateUpdate() {
  if (not_expose_until_fire) object().setLayer(myTarget ? myLayer : layers::kDefault);
  if (rateCounter < static_cast<float>(fireRate)) ++rateCounter;
}

COMPONENT(AI_MissileLauncher,
          FIELDS(MissilePods, TargetReceivers, AutoClearHeatSeekTarget, aiGunner),
          MESSAGES(FireWithTarget, SlowUpdate));

void AI_MissileLauncher::onStart() {
  if (AutoClearHeatSeekTarget) repeat("SlowUpdate", 1, 1);
}

Routine AI_MissileLauncher::FireWithTarget(Ref<Object> target) {
  tellSeekers("SetHeatSeekTarget", target);
  sendUp("SetHeatSeekTarget", target);
  // The seekers have the target for this long before the pods are triggered.
  co_await seconds(kLockTime);
  if (MissilePods) MissilePods->broadcast("Trigger");
}

void AI_MissileLauncher::SlowUpdate() {
  if (aiGunner && !aiGunner->myTarget) tellSeekers("ClearHeatSeekTarget", {});
}

void AI_MissileLauncher::tellSeekers(Name message, const Value& argument) const {
  for (const Ref<Object> receiver : TargetReceivers) {
    if (receiver) receiver->broadcast(message, argument);
  }
  (MissilePods ? *MissilePods : object()).broadcast(message, argument);
}

}  // namespace skyrend
