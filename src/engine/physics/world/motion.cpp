/*
 * Moves a body through the fixed steps, keeping its exact pose at the centre of mass apart from
 * the pose shown on its object. Between steps, show() blends the last two exact poses onto the
 * object, and takeInTransform() brings the game's own writes back. A step runs beginStep(),
 * accelerate(), handToSolver(), the solver and finishStep(); stepAlone() does it without the
 * solver. Along the way disturbed_ gathers reasons to wake a sleeping body, until finishStep()
 * clears it.
 */
#include "engine/physics/world/motion.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/base/fetch_ahead.h"
#include "engine/base/log.h"
#include "engine/physics/world/cluster.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

constexpr float kStep = Clock::kStep;

Quat turned(Quat rotation, Vec3 radians) {
  const float angle = length(radians);
  // No turn has no axis, and dividing by its angle would give NaN.
  return angle > 0 ? glm::normalize(glm::angleAxis(angle, radians / angle) * rotation) : rotation;
}

Vec3 turnBetween(Quat from, Quat to) {
  const Quat turn = to * glm::conjugate(from);
  // A quaternion and its negative are the same rotation; the sign picks the shorter way, so 350
  // degrees one way becomes 10 the other.
  const Vec3 sine = Vec3(turn.x, turn.y, turn.z) * sign(turn.w);
  return normalized(sine) * (2 * std::atan2(length(sine), std::abs(turn.w)));
}

/// 1 for each axis that is free, of the three whose bits begin at `firstBit`.
Vec3 freeAxes(int frozen, int firstBit) {
  return {!(frozen & firstBit), !(frozen & (firstBit << 1)), !(frozen & (firstBit << 2))};
}

}  // namespace

Vec3 Motion::velocityAt(Vec3 point) const {
  return body.velocity + cross(body.angularVelocity, point - mass_.position);
}

// The transform

void Motion::noteMoved(const Object& source) {
  moved_ = true;
  // Only a move of the body's own object counts, not one of an ancestor. show() then blends a
  // kinematic body as it does a dynamic one.
  steppedByGame_ |= Clock::inStep() && &source == &body.object();
}

void Motion::inspectTransform() {
  if (!std::exchange(moved_, false)) return;
  const Pose now = Pose::of(body.object());
  // The object still holds what show() left unless the game wrote to it, so a difference is a
  // write. The flags add up until takeInTransform() uses them.
  positionWritten_ |= now.position != shown_.position;
  rotationWritten_ |= now.rotation != shown_.rotation;
}

void Motion::takeInTransform(float lag) {
  inspectTransform();
  if (!positionWritten_ && !rotationWritten_) return;
  const bool flies = (!body.kinematic || showsEarlier_) && !body.doomed();
  const Vec3 velocity = flies ? body.velocity * freeAxes(body.frozen, freeze::kPositionX) : Vec3();
  const Vec3 spin =
      flies ? body.angularVelocity * freeAxes(body.frozen, freeze::kRotationX) : Vec3();

  shown_ = Pose::of(body.object());
  // The game writes where the body is drawn, `lag` seconds behind the exact pose. Written at x =
  // 10 with 50 m/s and a lag of 0.01 s, it is really at 10.5. A part not written keeps its exact
  // value.
  const Vec3 position = positionWritten_ ? shown_.position + velocity * lag : pose().position;
  const Quat rotation = rotationWritten_ ? turned(shown_.rotation, spin * lag) : mass_.rotation;
  mass_ = Pose{position, rotation}.at(offset_);
  // One step back along the same motion, so that the next blend begins from a matching pose and
  // not from before the write.
  before_ = {mass_.position - velocity * kStep, turned(rotation, -spin * kStep)};
  positionWritten_ = rotationWritten_ = false;
  disturbed_ = true;
}

void Motion::show(float fraction) {
  const bool earlier = fraction < 1 && (!body.kinematic || steppedByGame_);
  // The game places such a body itself, so its object is left alone. If it was last shown earlier,
  // it goes on once more, to reach its exact pose.
  if (body.kinematic && !earlier && !showsEarlier_) {
    shown_ = Pose::of(*object_);  // an ancestor may have carried it along
    return;
  }
  showsEarlier_ = earlier;
  Pose place = mass_;
  if (earlier) {
    place.position = blend(before_.position, mass_.position, fraction);
    if (before_.rotation != mass_.rotation) {
      place.rotation = blend(before_.rotation, mass_.rotation, fraction);
    }
  }
  // A rider follows its host's object as shown, not the host's exact pose, or the two would drift
  // apart on screen.
  place = riding_ ? Pose::of(*host_->object_).toWorld(onHost_) : place.at(-offset_);
  Object& object = *object_;
  object.setPoseQuietly(place.position, place.rotation);
  // A root holds its pose as it is; only one below another must work it out, and need not yet.
  shown_ =
      object.isRoot() ? Pose{object.localPosition(), object.localRotation()} : Pose::of(object);
}

void Motion::shiftOrigin(Vec3 offset) {
  mass_.position += offset;
  before_.position += offset;
  // Must shift too, or measureKinematicMove() would take the shift for travel.
  if (poseLeft_) poseLeft_->position += offset;
  shown_ = Pose::of(body.object());
  disturbed_ |= asleep();
}

void Motion::rideOn(Motion* host, const Pose& place) {
  host_ = host;
  riding_ = host != nullptr;
  onHost_ = place;
  disturbed_ = true;
}

// A step

void Motion::beginStep() {
  // Noted for felt(), as the game may change the flag before it asks.
  kinematicInStep_ = body.kinematic;
  // Comes before the copy into before_, since it may move mass_ to a new centre of mass.
  weigh();
  if (body.kinematic) return measureKinematicMove();
  before_ = mass_;
  restrain();
  velocityBegun_ = body.velocity;
  // Velocities that differ from those the last step left were changed from outside, which must
  // wake the body.
  disturbed_ |= body.velocity != velocityLeft_ || body.angularVelocity != spinLeft_;
}

void Motion::weigh() {
  constexpr float kLeast = 1e-6f;
  const Vec3 solidCenter = cluster ? cluster->solidCenter() : Vec3();
  const Vec3 offset = body.centerOfMass.value_or(solidCenter);
  if (offset != offset_) {
    // Only the reference point moves; the object stays. poseLeft_ goes along, so that a new centre
    // is not measured as movement.
    mass_ = mass_.at(offset - offset_);
    if (poseLeft_) poseLeft_ = poseLeft_->at(offset - offset_);
    offset_ = offset;
  }
  const Vec3 unitInertia = cluster && cluster->core()
                               ? cluster->unitInertia() + inertiaOfPoint(offset - solidCenter)
                               : Vec3(1);
  inverseMass_ = 1 / std::max(body.mass, kLeast);
  inverseInertia_ = 1.f / glm::max(body.inertia.value_or(unitInertia * body.mass), kLeast);
}

void Motion::measureKinematicMove() {
  constexpr float kJump = 30;  // m in one step: it was put there, and did not travel
  mass_ = Pose::of(body.object()).at(offset_);
  const bool travelled = poseLeft_ && distance(poseLeft_->position, mass_.position) < kJump;
  // After a jump, or in the first step, both poses are the same and the velocities come out as 0.
  before_ = travelled ? *poseLeft_ : mass_;
  body.velocity = (mass_.position - before_.position) / kStep;
  body.angularVelocity = turnBetween(before_.rotation, mass_.rotation) / kStep;
  disturbed_ = true;
}

void Motion::restrain() {
  if (body.frozen == freeze::kNone) {
    body.angularVelocity = clampLength(body.angularVelocity, body.maxSpin);
    return;
  }
  body.velocity *= freeAxes(body.frozen, freeze::kPositionX);
  body.angularVelocity =
      clampLength(body.angularVelocity * freeAxes(body.frozen, freeze::kRotationX), body.maxSpin);
}

void Motion::followHost() {
  if (!riding_) return;
  keepWithHost();
  // With both undisturbed, the rider keeps the velocities it has. This reads the host's flag, so
  // it must run before the host's finishStep() clears it.
  if (!disturbed_ && !host_->disturbed_) return;
  body.velocity = host_->velocityAt(mass_.position);
  body.angularVelocity = host_->body.angularVelocity;
}

void Motion::keepWithHost() {
  if (riding_) mass_ = host_->pose().toWorld(onHost_).at(offset_);
}

Vec3 Motion::felt() const {
  // Worked out when it is asked for: a step that wrote it into the body would fetch one more line
  // of each of thousands of rounds.
  if (!poseLeft_) return body.felt_;  // not stepped yet
  // What an accelerometer would read: at rest the change is 0 and gravity's upward share remains;
  // in free fall the change is -kGravity along kUp and the sum is 0.
  return kinematicInStep_ ? Vec3() : (velocityLeft_ - velocityBegun_) / kStep + kUp * kGravity;
}

void Motion::fetchBodyForStep() const {
  // Relies on the order of the fields in the body: only those from `mass` to `torque_` are
  // fetched.
  const auto* first = reinterpret_cast<const char*>(&body.mass);
  const auto* end = reinterpret_cast<const char*>(&body.torque_ + 1);
  fetchAhead(first, static_cast<std::size_t>(end - first));
}

bool Motion::asleep() const { return cluster && cluster->rigid() && !cluster->rigid()->isActive(); }

Vec3 Motion::spinFrom(Vec3 angularImpulse) const {
  // The inertia is diagonal only in the body's own axes, so the impulse is turned into them and
  // the result back.
  return mass_.rotation * (inverseInertia_ * mass_.directionToLocal(angularImpulse));
}

void Motion::accelerate() {
  // One NaN or infinity in any of the four spoils the sum, so a single test covers them.
  if (!isFinite(body.force_ + body.torque_ + body.velocity + body.angularVelocity)) {
    logError("{}: a force or a velocity is not a number", body.describe());
    body.velocity = body.angularVelocity = {};
    dropForces();
  }
  // A body that touches nothing must not sleep, or it would hang in the air.
  disturbed_ |= body.force_ != Vec3() || body.torque_ != Vec3() || !touching;
  if (!body.kinematic && (disturbed_ || !asleep())) {
    const Vec3 gravity = body.useGravity ? -kUp * kGravity : Vec3();
    body.velocity += (body.force_ * inverseMass_ + gravity) * kStep;
    // Dividing slows without ever reversing, however large the drag: a drag of 2 over 0.02 s
    // divides by 1.04.
    body.velocity /= 1 + body.drag * kStep;
    if (body.torque_ != Vec3()) body.angularVelocity += spinFrom(body.torque_ * kStep);
    body.angularVelocity /= 1 + body.angularDrag * kStep;
    restrain();
  }
  dropForces();
}

float Motion::giveAt(Vec3 point, Vec3 direction) const {
  if (body.kinematic) return 0;
  const Vec3 leverage = cross(point - mass_.position, direction);
  // The speed that a unit impulse along `direction`, of length 1, gives to the point. Through the
  // centre of mass the leverage is 0 and only the inverse mass remains; a kinematic body gives 0,
  // as if infinitely heavy.
  return inverseMass_ + dot(leverage, spinFrom(leverage));
}

void Motion::push(Vec3 impulse, Vec3 point) {
  if (body.kinematic) return;
  body.velocity += impulse * inverseMass_;
  body.angularVelocity += spinFrom(cross(point - mass_.position, impulse));
  restrain();
  disturbed_ = true;
}

void Motion::handToSolver() {
  touching = false;
  if (!cluster) return;
  cluster->prepareSolid(offset_, !body.kinematic);
  btRigidBody* rigid = cluster->rigid();
  if (!rigid) return;
  if (!body.kinematic) {
    rigid->setLinearFactor(toBullet(freeAxes(body.frozen, freeze::kPositionX)));
    rigid->setAngularFactor(toBullet(freeAxes(body.frozen, freeze::kRotationX)));
    // Uses the values from weigh(), so its lower limits hold in the solver too.
    rigid->setMassProps(1 / inverseMass_, toBullet(1.f / inverseInertia_));
  }
  rigid->setLinearVelocity(toBullet(body.velocity));
  rigid->setAngularVelocity(toBullet(body.angularVelocity));
  rigid->setCenterOfMassTransform(toBullet(mass_));
  if (disturbed_) rigid->activate(true);
}

void Motion::stepAlone() {
  beginStep();
  accelerate();
  touching = false;
  finishStep();
}

void Motion::finishStep() {
  const btRigidBody* rigid = cluster ? cluster->rigid() : nullptr;
  if (!body.kinematic && rigid) {
    body.velocity = fromBullet(rigid->getLinearVelocity());
    body.angularVelocity = fromBullet(rigid->getAngularVelocity());
    // A sleeping body keeps its pose exactly, with no rounding from the conversion.
    if (rigid->isActive()) mass_ = fromBullet(rigid->getWorldTransform());
    restrain();
  } else if (!body.kinematic) {
    // The velocity already holds this step's forces, so the position moves with the new one.
    mass_ = {mass_.position + body.velocity * kStep,
             turned(mass_.rotation, body.angularVelocity * kStep)};
  }
  velocityLeft_ = body.velocity;
  spinLeft_ = body.angularVelocity;
  poseLeft_ = mass_;
  disturbed_ = false;
}

}  // namespace skyrend
