/*
 * Builds the links by which joints hold two bodies together. Weld and Hinge give Bullet a
 * constraint between a frame in each body, while Spring works out impulses itself and pushes both
 * bodies. Enabling a joint adds it to the world's ties and disabling removes it. A link keeps a
 * reference to its joint and reads the fields at each use, so later writes take effect, and it
 * must not outlive the joint.
 */
#include "engine/physics/joints.h"

#include <btBulletDynamicsCommon.h>

#include "engine/content/registration.h"
#include "engine/physics/world/link.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/clock.h"

namespace skyrend {

COMPONENT(Joint, FIELDS(connectedBody), ORDER(-1180));
COMPONENT(FixedJoint, BASE(Joint), FIELDS(breakForce));
COMPONENT(SpringJoint, BASE(Joint), FIELDS(anchor, connectedAnchor, spring, damper, maxDistance));
COMPONENT(HingeJoint, BASE(Joint),
          FIELDS(anchor, axis, useMotor, targetVelocity, motorForce, useLimits, minAngle,
                 maxAngle));

namespace {

/// A link that Bullet holds by a `Constraint` between two frames, one in each body.
template <class Constraint>
class FramedLink : public Link {
 public:
  // The same frame is stored as seen from each body. The second copy comes from where the two
  // objects stand now, which fixes their relative pose for the life of the link.
  FramedLink(Body& own, Body& connected, const Pose& frame)
      : Link(own, connected),
        inOwn_(frame),
        inConnected_(Pose::of(connected.object()).toLocal(Pose::of(own.object())).toWorld(frame)) {}

 protected:
  const Pose& inConnected() const { return inConnected_; }

  /// Bullet's frames count from the centres of mass, which may shift.
  Constraint& framed() {
    const std::pair offsets(own.centerOffset(), connected.centerOffset());
    // The frames are worked out again only after a centre of mass has shifted, and the constraint
    // itself is kept.
    if (constraint_ && offsets == offsets_) return *constraint_;
    offsets_ = offsets;
    const btTransform a = toBullet(Pose{offsets.first}.toLocal(inOwn_));
    const btTransform b = toBullet(Pose{offsets.second}.toLocal(inConnected_));
    if (constraint_) {
      constraint_->setFrames(a, b);
    } else {
      constraint_ =
          std::make_unique<Constraint>(*own.cluster->rigid(), *connected.cluster->rigid(), a, b);
    }
    return *constraint_;
  }

 private:
  Pose inOwn_;
  Pose inConnected_;
  std::pair<Vec3, Vec3> offsets_;
  std::unique_ptr<Constraint> constraint_;
};

class Weld final : public FramedLink<btFixedConstraint> {
 public:
  Weld(const FixedJoint& joint, Body& rider, Body& host)
      : FramedLink(rider, host, {}), joint_(joint) {
    // The host's pose for the rider is the joint frame in the host's axes; release() undoes this.
    own.rideOn(&connected, inConnected());
  }

  btTypedConstraint* constraint() override {
    // Bullet writes the load only when it solves the constraint. Without this, a step that leaves
    // it out, as when the bodies sleep, would show the previous load again.
    load_.m_appliedForceBodyA.setZero();
    framed().setJointFeedback(&load_);
    return &framed();
  }
  bool overloaded() const override {
    return load_.m_appliedForceBodyA.length() > joint_.breakForce;
  }
  void release() override { own.rideOn(nullptr, {}); }

 private:
  const FixedJoint& joint_;
  btJointFeedback load_{};
};

class Hinge final : public FramedLink<btHingeConstraint> {
 public:
  // Bullet's hinge turns about the z axis of its frames, hence the rotation that brings kForward
  // onto the joint's axis. A Pose has no scale, so the anchor is scaled here.
  Hinge(const HingeJoint& joint, Body& own, Body& connected)
      : FramedLink(own, connected,
                   {joint.anchor * own.object().scale(), rotationBetween(kForward, joint.axis)}),
        joint_(joint) {}

  btTypedConstraint* constraint() override {
    btHingeConstraint& hinge = framed();
    // Bullet limits the motor by its impulse in a step, so the torque is multiplied by the step.
    hinge.enableAngularMotor(joint_.useMotor, joint_.targetVelocity * kDegToRad,
                             joint_.motorForce * Clock::kStep);
    // A sleeping body would not feel the motor.
    if (joint_.useMotor && joint_.targetVelocity != 0) hinge.getRigidBodyA().activate();
    if (!joint_.useLimits) {
      // Forgotten here, so that switching the limits on again counts from the angle at that time.
      zero_.reset();
      hinge.setLimit(1, -1);  // crossed limits are none
      return &hinge;
    }
    // Taken once: limits of 0 to 90 degrees switched on at 0.5 rad run from 0.5 to about 2.07 rad.
    if (!zero_) zero_ = hinge.getHingeAngle();
    hinge.setLimit(*zero_ + joint_.minAngle * kDegToRad, *zero_ + joint_.maxAngle * kDegToRad);
    return &hinge;
  }

 private:
  const HingeJoint& joint_;
  std::optional<float> zero_;  ///< rad, where the limits were switched on
};

class Spring final : public Link {
 public:
  Spring(const SpringJoint& joint, Body& own, Body& connected)
      : Link(own, connected),
        joint_(joint),
        tiedAt_(connected.object().pointToLocal(own.object().pointToWorld(joint.anchor))) {}

  void pull() override {
    const Vec3 from = own.pose().toWorld(joint_.anchor * own.body.object().scale());
    const Vec3 to = connected.pose().toWorld(joint_.connectedAnchor.value_or(tiedAt_) *
                                             connected.body.object().scale());
    if (joint_.maxDistance <= 0) {
      // Each axis is handled by itself, since a spring with no stretch has no direction of its own
      // and must still damp.
      for (const Vec3 axis : {kRight, kUp, kForward}) {
        apply(impulseAlong(axis, dot(to - from, axis), from, to) * axis, from, to);
      }
      return;
    }
    const Vec3 along = normalized(to - from);
    const float impulse = impulseAlong(along, distance(from, to) - joint_.maxDistance, from, to);
    // A rope can pull but not push, so an impulse that would part the ends is dropped.
    if (impulse > 0) apply(impulse * along, from, to);
  }

 private:
  /// By the stretch at the step's end, which is what keeps a stiff spring stable.
  float impulseAlong(Vec3 direction, float stretch, Vec3 from, Vec3 to) const {
    constexpr float kStep = Clock::kStep;
    const float parting = dot(connected.velocityAt(to) - own.velocityAt(from), direction);
    const float give = own.giveAt(from, direction) + connected.giveAt(to, direction);
    const float resistance = joint_.spring * kStep + joint_.damper;
    // The force is solved for the stretch and speed that it leaves behind, so the divisor grows
    // with stiffness. At rest, however stiff the spring, the impulse approaches stretch / (kStep *
    // give), which closes the gap in one step without overshooting.
    return (joint_.spring * stretch + resistance * parting) * kStep /
           (1 + resistance * kStep * give);
  }

  void apply(Vec3 impulse, Vec3 from, Vec3 to) {
    // Equal and opposite, so the pair's total momentum stays the same.
    own.push(impulse, from);
    connected.push(-impulse, to);
  }

  const SpringJoint& joint_;
  Vec3 tiedAt_;
};

}  // namespace

Joint::~Joint() = default;
void Joint::onEnable() { theSystem<PhysicsWorld>().ties().add(*this); }
void Joint::onDisable() { theSystem<PhysicsWorld>().ties().remove(*this); }

std::unique_ptr<Link> FixedJoint::makeLink(Body& own, Body& connected) {
  return std::make_unique<Weld>(*this, own, connected);
}

std::unique_ptr<Link> SpringJoint::makeLink(Body& own, Body& connected) {
  return std::make_unique<Spring>(*this, own, connected);
}

std::unique_ptr<Link> HingeJoint::makeLink(Body& own, Body& connected) {
  return std::make_unique<Hinge>(*this, own, connected);
}

}  // namespace skyrend
