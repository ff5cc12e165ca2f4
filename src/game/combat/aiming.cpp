/*
 * Geometry for gunnery: where a point lies from an object, how to turn towards it, how far to lead
 * a target and how far a falling store carries. The functions keep no state between calls.
 */
#include "game/combat/aiming.h"

#include "engine/physics/physics.h"
#include "game/core/global.h"
#include "game/core/layers.h"

namespace skyrend {

Bearing bearingOf(const Object& from, Vec3 point) {
  const Vec3 way = from.directionToLocal(point - from.position());
  return {atan2Deg(-way.y, length(horizontal(way))), atan2Deg(way.x, way.z)};
}

void turnTowards(Object& object, Vec3 point, float fraction) {
  const Vec3 from = object.euler();
  const Vec3 to = toEuler(lookRotation(point - object.position()));
  object.setEuler({blendAngle(from.x, to.x, fraction), blendAngle(from.y, to.y, fraction),
                   blendAngle(from.z, to.z, fraction)});
}

void setLocalAngle(Object& joint, int axis, float degrees) {
  Vec3 angles = joint.localEuler();
  angles[axis] = degrees;
  joint.setLocalEuler(angles);
}

Vec3 interceptPoint(Vec3 gun, Vec3 velocity, const Body& target) {
  return interceptPoint(gun, velocity, target, Global::bulletVelocity);
}

Vec3 interceptPoint(Vec3 gun, Vec3 velocity, const Body& target, float muzzleSpeed) {
  const Vec3 position = target.object().position();
  // The time is that to the target's present place: at 800 m and 800 m/s it is 1 s, so a target
  // with 50 m/s of relative velocity is led by 50 m.
  const float flightTime = distance(gun, position) / muzzleSpeed;
  return position + (target.velocity - velocity) * flightTime;
}

float ballisticRange(Vec3 velocity, float height, float gravity) {
  // Level flight at 100 m/s from 500 m with gravity 10 ends in a sink of 100 m/s after 10 s, so
  // 1000 m away. The clamp keeps the root real for a negative height that is out of reach; gravity
  // must be above zero.
  const float impactSink = std::sqrt(std::max(square(velocity.y) + 2 * gravity * height, 0.f));
  return length(horizontal(velocity)) * (velocity.y + impactSink) / gravity;
}

void makeAimMarker(Object& marker) {
  marker.setLayer(layers::kUi);
  marker.setTag("AimSpot");
  marker.add<SphereCollider>().setTrigger(true);
}

}  // namespace skyrend
