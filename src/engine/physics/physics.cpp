#include "engine/physics/physics.h"

#include "engine/content/registration.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"

namespace skyrend {

class Motion {};
class Fixture {};
class Link {};

COMPONENT(Body,
          FIELDS(mass, drag, angularDrag, maxSpin, useGravity, kinematic, frozen, centerOfMass,
                 inertia, velocity, angularVelocity),
          ORDER(-1200));
COMPONENT(Collider, FIELDS(material, friction, projectile, trigger), ORDER(-1190));
COMPONENT(BoxCollider, BASE(Collider), FIELDS(center, size));
COMPONENT(SphereCollider, BASE(Collider), FIELDS(center, radius));
COMPONENT(CapsuleCollider, BASE(Collider), FIELDS(center, radius, height, axis));
COMPONENT(MeshCollider, BASE(Collider), FIELDS(mesh, convex));
COMPONENT(HeightFieldCollider, BASE(Collider), FIELDS(field));
COMPONENT(PlaneCollider, BASE(Collider));
COMPONENT(WheelCollider, BASE(Collider),
          FIELDS(radius, travel, load, spring, damper, grip, rollingResistance, spinDamping,
                 motorTorque, brakeTorque, steerAngle));
COMPONENT(CharacterController, BASE(Collider), FIELDS(center, radius, height, stepHeight));
COMPONENT(Joint, FIELDS(connectedBody), ORDER(-1180));
COMPONENT(FixedJoint, BASE(Joint), FIELDS(breakForce));
COMPONENT(SpringJoint, BASE(Joint), FIELDS(anchor, connectedAnchor, spring, damper, maxDistance));
COMPONENT(HingeJoint, BASE(Joint),
          FIELDS(anchor, axis, useMotor, targetVelocity, motorForce, useLimits, minAngle,
                 maxAngle));

Body::Body() = default;
Body::~Body() = default;
Vec3 Body::localCenterOfMass() const { return centerOfMass.value_or(Vec3()); }
Vec3 Body::worldCenterOfMass() const { return object().position(); }
Vec3 Body::velocityAt(Vec3) const { return velocity; }
void Body::addForceAt(Vec3, Vec3) {}
void Body::addExplosionForce(float, Vec3, float) {}
void Body::onEnable() {}
void Body::onDisable() {}
void Body::onMoved(Object&) {}
float HeightField::heightAt(float, float) const { return 0; }
Collider::Collider() = default;
Collider::~Collider() = default;
void Collider::setTrigger(bool on) { trigger = on; }
Ref<Body> Collider::body() const { return getAbove<Body>(); }
void Collider::ignore(std::span<const Ref<Collider>>) {}
bool Collider::ignores(const Collider&) const { return false; }
void Collider::onFieldsChanged() {}
Collider::Role Collider::role() const { return Role::Solid; }
void Collider::onEnable() {}
void Collider::onDisable() {}
void Collider::onMoved(Object&) {}
void Collider::onRearranged() {}
Geometry BoxCollider::geometry() const { return {}; }
Geometry SphereCollider::geometry() const { return {}; }
Geometry CapsuleCollider::geometry() const { return {}; }
Geometry MeshCollider::geometry() const { return {}; }
Geometry HeightFieldCollider::geometry() const { return {}; }
Geometry PlaneCollider::geometry() const { return {}; }
Geometry WheelCollider::geometry() const { return {}; }
Geometry CharacterController::geometry() const { return {}; }
void CharacterController::move(Vec3 displacement) {
  object().setPosition(object().position() + displacement);
}
float WheelCollider::rpm() const { return spin_; }
Vec3 WheelCollider::hubPosition() const { return object().position(); }
Quat WheelCollider::hubRotation() const { return object().rotation(); }
Joint::~Joint() = default;
void Joint::onEnable() {}
void Joint::onDisable() {}
std::unique_ptr<Link> FixedJoint::makeLink(Body&, Body&) { return {}; }
std::unique_ptr<Link> SpringJoint::makeLink(Body&, Body&) { return {}; }
std::unique_ptr<Link> HingeJoint::makeLink(Body&, Body&) { return {}; }
std::optional<RayHit> Physics::raycast(Vec3, Vec3, float, LayerMask, Triggers) { return {}; }
std::vector<Ref<Collider>> Physics::overlapSphere(Vec3, float, LayerMask) { return {}; }
bool Physics::layersMeet(int, int) { return true; }

}  // namespace skyrend
