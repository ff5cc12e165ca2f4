#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;

/// A direction in an object's own axes, in signed degrees.
struct Bearing {
  float pitch = 0;  ///< positive downwards
  float yaw = 0;    ///< positive to the right
};

Bearing bearingOf(const Object& from, Vec3 point);
/// Closes that fraction of each of its Euler angles on those that face the point.
void turnTowards(Object& object, Vec3 point, float fraction);

inline constexpr int kPitchAxis = 0, kYawAxis = 1;
/// Keeps its other two local Euler angles.
void setLocalAngle(Object& joint, int axis, float degrees);

/// Where a gun that moves at `velocity` must point for its bullets to meet the target, for rounds
/// that leave it at `muzzleSpeed` m/s, or at the speed that lead computers assume.
Vec3 interceptPoint(Vec3 gun, Vec3 velocity, const Body& target);
Vec3 interceptPoint(Vec3 gun, Vec3 velocity, const Body& target, float muzzleSpeed);

/// Metres over the ground that a store travels from that height, without drag.
float ballisticRange(Vec3 velocity, float height, float gravity);

/// Whether it is the marker on a vehicle at which computer gunners aim.
inline bool isAimSpot(const Object& object) {
  return object.tag() == "aimSpotUSA" || object.tag() == "aimSpotNVA";
}
/// Makes it a point that the HUD highlights, and that projectiles pass.
void makeAimMarker(Object& marker);

}  // namespace skyrend
