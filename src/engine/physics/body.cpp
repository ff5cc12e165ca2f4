#include "engine/physics/body.h"

#include "engine/content/registration.h"
#include "engine/physics/world/motion.h"
#include "engine/physics/world/physics_world.h"

namespace skyrend {

COMPONENT(Body,
          FIELDS(mass, drag, angularDrag, maxSpin, useGravity, kinematic, frozen, centerOfMass,
                 inertia, velocity, angularVelocity),
          ORDER(-1200));

Body::Body() = default;
Body::~Body() = default;

Vec3 Body::localCenterOfMass() const {
  if (centerOfMass) return *centerOfMass;
  if (!motion_) return {};
  theSystem<PhysicsWorld>().catchUp();
  return motion_->cluster ? motion_->cluster->solidCenter() : Vec3();
}

Vec3 Body::feltAcceleration() const { return motion_ ? motion_->felt() : felt_; }

bool Body::resting() const { return motion_ && motion_->asleep(); }

Vec3 Body::worldCenterOfMass() const { return Pose::of(object()).toWorld(localCenterOfMass()); }

Vec3 Body::velocityAt(Vec3 worldPoint) const {
  return velocity + cross(angularVelocity, worldPoint - worldCenterOfMass());
}

void Body::addForceAt(Vec3 force, Vec3 worldPoint) {
  addForce(force);
  addTorque(cross(worldPoint - worldCenterOfMass(), force));
}

void Body::addExplosionForce(float force, Vec3 center, float radius) {
  const Vec3 away = worldCenterOfMass() - center;
  const float strength = radius > 0 ? 1 - clamp01(length(away) / radius) : 1;
  const Vec3 direction = normalized(away);
  addForce((direction == Vec3() ? kUp : direction) * (force * strength));
}

void Body::onEnable() {
  // What is below now rides on this body rather than one further up, though nothing moved: a wing
  // must find its place on its aircraft again. Told before the motion exists, this body asks for
  // no new order of them all, which a round's would cost each step.
  object().noteRearranged();
  motion_ = std::make_unique<Motion>(*this);
  theSystem<PhysicsWorld>().add(*motion_);
}

void Body::onDisable() {
  theSystem<PhysicsWorld>().remove(*motion_);
  felt_ = motion_->felt();
  motion_.reset();
  force_ = torque_ = {};
}

void Body::onRearranged() {
  if (motion_) theSystem<PhysicsWorld>().noteRearranged();
}

void Body::onMoved(Object& source) {
  if (!PhysicsWorld::isShifting()) theSystem<PhysicsWorld>().noteMoved(*motion_, source);
}

}  // namespace skyrend
