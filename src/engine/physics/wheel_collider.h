#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace skyrend {

/// A ray with a spring, a damper and a tyre, which carries the body above it. Its object marks the
/// hub at full compression, and the wheel hangs along the object's down axis. Spring, damper and
/// tyre are given per kilogram of `load`, so the defaults suit any vehicle. It is stable at the
/// ordinary step, and needs no sub-steps.
class WheelCollider final : public Collider {
 public:
  float radius = 0.5f;              ///< m
  float travel = 0.35f;             ///< m; pressed further, the spring is five times as stiff
  float load = 0;                   ///< kg that it carries at rest; 0: an equal share of the body
  float spring = 81;                ///< N/m per kg
  float damper = 12.6f;             ///< N·s/m per kg
  float grip = 0.7f;                ///< the greatest tyre force over the wheel's load
  float rollingResistance = 0.02f;  ///< of the wheel's load
  float spinDamping = 0.25f;        ///< 1/s, slows a wheel that is off the ground

  // These last until they are changed.
  float motorTorque = 0;  ///< N·m, positive forwards; a braked wheel is not driven
  float brakeTorque = 0;  ///< N·m
  float steerAngle = 0;   ///< degrees, positive to the right

  /// Positive when it rolls forwards.
  float rpm() const;
  /// Where it stood on the ground in the last step.
  const std::optional<RayHit>& groundHit() const { return hit_; }
  bool grounded() const { return hit_.has_value(); }
  /// 0 hanging free, 1 at the end of its travel.
  float compression() const { return clamp01(squeeze_ / travel); }
  /// How far below its object the hub rests under `load`, m.
  float restingDrop() const { return travel - kGravity / spring; }
  /// Where to draw the wheel: sprung, steered and turning.
  Vec3 hubPosition() const;
  Quat hubRotation() const;

  // For the physics world.
  Geometry geometry() const override;
  Role role() const override { return Role::Wheel; }
  /// Adds this step's forces to the body, which stands on `wheelCount` wheels.
  void carry(Body& body, int wheelCount);
  void shiftOrigin(Vec3 offset);
  void onEnable() override;

 private:
  /// Off the ground and not turning.
  bool still() const { return !hit_ && spin_ == 0; }
  void tellStirred();
  void rollOrHang(Body& body, int wheelCount);
  float driveTorque() const { return brakeTorque > 0 ? 0 : motorTorque; }
  void spinFreely();
  float springForce(float share, float sinkRate) const;
  Vec2 tyreForce(float share, float normalForce, Vec2 slip);

  std::optional<RayHit> hit_;
  float squeeze_ = 0;  ///< m
  Vec2 deflection_;    ///< m, of the tyre: sideways and along its track
  float spin_ = 0;     ///< rad/s
  float angle_ = 0;    ///< degrees
};

}  // namespace skyrend
