#pragma once

#include <memory>
#include <vector>

#include "engine/physics/world/pose.h"

class btRigidBody;
class btTypedConstraint;

namespace skyrend {

class Touches;

/// Bullet's world. It is asked only to resolve contacts and joints and to move the bodies that have
/// any: forces, drag, wheels, triggers and queries are done outside it.
class Solver {
 public:
  enum class Mobility { Static, Kinematic, Dynamic };

  Solver();
  ~Solver();

  /// The body's user pointer is its Cluster. Its shapes' are their Fixtures.
  void add(btRigidBody& rigid, Mobility mobility, bool collides);
  void remove(btRigidBody& rigid);
  void moveStatic(btRigidBody& rigid, const btTransform& place);
  void add(btTypedConstraint& constraint);
  void remove(btTypedConstraint& constraint);

  void step();
  /// Call while the bodies still have their velocities from before the step.
  void reportContacts(Touches& touches) const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
  std::vector<btRigidBody*> moved_;  ///< the fixed ones moved since the last step
};

}  // namespace skyrend
