#pragma once

#include "engine/core.h"

namespace skyrend {

/// A direction in an object's own axes, in signed degrees.
struct Bearing {
  float pitch = 0;  ///< positive downwards
  float yaw = 0;    ///< positive to the right
};

Bearing bearingOf(const Object& from, Vec3 point);
/// Closes that fraction of each of its Euler angles on those that face the point.
void turnTowards(Object& object, Vec3 point, float fraction);

}  // namespace skyrend
