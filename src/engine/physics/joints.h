#pragma once

#include <memory>

#include "engine/physics/body.h"

namespace skyrend {

class Link;

/// Ties the body on its object to another one, as the two stand when both are first there. It does
/// nothing while either is missing. The two do not collide. Every field may be written at any time.
class Joint : public Component {
 public:
  ~Joint() override;

  Ref<Body> connectedBody;

  // For the physics world.
  virtual std::unique_ptr<Link> makeLink(Body& own, Body& connected) = 0;
  void onEnable() override;
  void onDisable() override;
};

/// Its body rides on the connected one, and follows when that one's pose or velocity is written.
class FixedJoint final : public Joint {
 public:
  /// N. Beyond it the joint tells its JointListeners and destroys itself.
  float breakForce = kInfinity;

  std::unique_ptr<Link> makeLink(Body& own, Body& connected) override;
};

/// A spring or, with a `maxDistance`, a rope. It is stable at any stiffness.
class SpringJoint final : public Joint {
 public:
  Vec3 anchor;  ///< in its own object's axes
  /// In the connected object's axes. None: where `anchor` lies when the two are tied.
  std::optional<Vec3> connectedAnchor;
  float spring = 10;      ///< N/m
  float damper = 0.2f;    ///< N·s/m
  float maxDistance = 0;  ///< m; the spring is slack within it

  std::unique_ptr<Link> makeLink(Body& own, Body& connected) override;
};

class HingeJoint final : public Joint {
 public:
  Vec3 anchor;  ///< in its own object's axes, as is the axis
  Vec3 axis = kRight;
  bool useMotor = false;
  float targetVelocity = 0;  ///< degrees a second; about +x, positive rolls a wheel forwards
  float motorForce = 0;      ///< N·m at most
  /// The limits count from the angle at which they are switched on, so 0 to 0 locks it in place.
  bool useLimits = false;
  float minAngle = 0;  ///< degrees
  float maxAngle = 0;

  std::unique_ptr<Link> makeLink(Body& own, Body& connected) override;
};

}  // namespace skyrend
