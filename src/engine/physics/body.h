#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace skyrend {

class Motion;

/// Bits of `Body::frozen`. The axes are the world's.
namespace freeze {
inline constexpr int kNone = 0;
inline constexpr int kPositionX = 2, kPositionY = 4, kPositionZ = 8;
inline constexpr int kRotationX = 16, kRotationY = 32, kRotationZ = 64;
inline constexpr int kPosition = kPositionX | kPositionY | kPositionZ;
inline constexpr int kRotation = kRotationX | kRotationY | kRotationZ;
inline constexpr int kAll = kPosition | kRotation;
}  // namespace freeze

/// Moves its object by forces and contacts. The colliders at and below it, down to the next body,
/// are its shape. Every field may be written at any time, also while the object is inactive.
///
/// Writing the transform moves the body and keeps its velocity. Inside a step the transform is
/// exact; in a frame it lies between the last two steps, so that motion is smooth on the screen.
class Body final : public Component {
 public:
  Body();
  ~Body() override;

  float mass = 1;             ///< kg
  float drag = 0;             ///< 1/s: each step divides the velocity by 1 + drag · dt
  float angularDrag = 0.05f;  ///< 1/s
  float maxSpin = 7;          ///< rad/s
  bool useGravity = true;
  /// Moved by its transform alone; the velocities then report that movement.
  bool kinematic = false;
  int frozen = freeze::kNone;
  /// m, in its own axes. None: the centre of its solid colliders, found anew when those change.
  std::optional<Vec3> centerOfMass;
  /// kg·m² about its own axes. None: from its solid colliders and its mass.
  std::optional<Vec3> inertia;
  Vec3 velocity;         ///< m/s, of the centre of mass
  Vec3 angularVelocity;  ///< rad/s, in world axes

  float speed() const { return length(velocity); }
  Vec3 localAngularVelocity() const { return object().directionToLocal(angularVelocity); }
  Vec3 localCenterOfMass() const;
  Vec3 worldCenterOfMass() const;
  Vec3 velocityAt(Vec3 worldPoint) const;
  /// m/s², what an accelerometer at its centre of mass read over the last step: its change of
  /// velocity there, less that of gravity. What the game wrote to the velocity between steps does
  /// not count. Nothing for a kinematic body.
  Vec3 feltAcceleration() const;
  /// Lies still on something, and is left out of the steps until something disturbs it.
  bool resting() const;

  // In N and N·m. They act during the next step only. "Local" means in its own axes.
  void addForce(Vec3 force) { force_ += force; }
  void addLocalForce(Vec3 force) { addForce(object().directionToWorld(force)); }
  void addForceAt(Vec3 force, Vec3 worldPoint);
  void addTorque(Vec3 torque) { torque_ += torque; }
  void addLocalTorque(Vec3 torque) { addTorque(object().directionToWorld(torque)); }
  /// Away from `center` (upwards if it lies there), fading to nothing at `radius`.
  void addExplosionForce(float force, Vec3 center, float radius);

  /// For the physics world. Null unless it is running.
  Motion* motion() const { return motion_.get(); }

 private:
  friend class Motion;

  void onEnable() override;
  void onDisable() override;
  void onMoved(Object& source) override;
  void onRearranged() override;

  // What a step reads lies in the two cache lines after the component's first: from `mass` to
  // `torque_`.
  Vec3 force_;
  Vec3 torque_;
  Vec3 felt_;  ///< as the last step before its motion ended left it
  std::unique_ptr<Motion> motion_;
};

}  // namespace skyrend
