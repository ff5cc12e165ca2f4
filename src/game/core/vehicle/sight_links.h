#pragma once

#include "engine/core.h"

namespace skyrend {

// What a bomber's telescope reads and sets on the sights and guns that it serves.

/// Marks where a bomb released now would land.
class BombAimPoint : public Component {
 public:
  virtual float heightAboveGround() const = 0;  ///< m, of the aircraft
  virtual Ref<Object> aimSpot() const = 0;
};

/// A gunner's stick, which the telescope takes over while it is looked through.
class TrimmableGunner : public Component {
 public:
  virtual float yawSensitivity() const = 0;  ///< degrees a frame at full stick
  /// `direct`: the stick writes yaw and pitch itself.
  virtual void trim(float yawSensitivity, bool direct) = 0;
};

}  // namespace skyrend
