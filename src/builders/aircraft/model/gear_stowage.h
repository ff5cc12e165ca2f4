#pragma once

#include "builders/aircraft/airframe.h"

namespace skyrend {

/// How the leg of the right wheel, or of a wheel on the centreline, swings away.
struct GearStowage {
  static constexpr float kSag = 0.12f;     ///< m that a wheel drops when its load is off
  static constexpr float kTravel = 0.35f;  ///< m of its suspension

  GearStowage(const Airframe& frame, const Airframe::Wheel& wheel);

  Vec3 hinge;
  Vec3 stowed;    ///< the wheel's centre
  Quat rotation;  ///< of the stowed leg
  bool folds = false;
  bool flat = false;  ///< the wheel lies flat in the wing
};

}  // namespace skyrend
