#pragma once

#include "engine/physics/world/motion.h"

class btTypedConstraint;

namespace skyrend {

/// A joint at work between two running bodies.
class Link {
 public:
  Link(Body& own, Body& connected) : own(*own.motion()), connected(*connected.motion()) {}
  virtual ~Link() = default;

  /// Before the solver has the velocities.
  virtual void pull() {}
  /// After the solver has the bodies: what it must hold, brought up to date.
  virtual btTypedConstraint* constraint() { return nullptr; }
  /// After the step.
  virtual bool overloaded() const { return false; }
  virtual void release() {}

  Motion& own;
  Motion& connected;
};

}  // namespace skyrend
