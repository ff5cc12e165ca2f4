#pragma once

// A component inherits these beside Component. They are called at the end of a physics step, on the
// collider's object and on its body's, and on both sides of a pair.

#include <span>

#include "engine/physics/collider.h"

namespace skyrend {

class Joint;
class WheelCollider;

struct ContactPoint {
  Vec3 position;
  Vec3 normal;  ///< out of the other collider
};

/// Two solid colliders, or a wheel and the ground, that touch.
struct Collision {
  Collider& own;
  Collider& other;
  Vec3 relativeVelocity;                 ///< m/s, the other's less its own, before the impact
  std::span<const ContactPoint> points;  ///< at least one
};

class CollisionListener {
 public:
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  /// Every later step while they touch, at rest too.
  virtual void onCollisionStay(const Collision& /*collision*/) {}

 protected:
  ~CollisionListener() = default;
};

/// Hears of overlaps in which either collider is a trigger and either has a body or moves itself.
class TriggerListener {
 public:
  virtual void onTriggerEnter(Collider& /*other*/) {}
  /// Every later step while they overlap.
  virtual void onTriggerStay(Collider& /*other*/) {}
  /// Also when the other is disabled, but not when it is destroyed.
  virtual void onTriggerLeave(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// On the joint's object.
class JointListener {
 public:
  virtual void onJointBreak(Joint& joint) = 0;

 protected:
  ~JointListener() = default;
};

/// On a wheel's object. A wheel that hangs off the ground without turning shows nothing new from
/// step to step, and one that watches it may rest until this is heard.
class WheelListener {
 public:
  /// When such a wheel touches the ground or turns, and when the wheel is enabled. Heard during
  /// the step, as the wheel is carried: it may take note, and change nothing in the world.
  virtual void onWheelStirred(WheelCollider& wheel) = 0;

 protected:
  ~WheelListener() = default;
};

}  // namespace skyrend
