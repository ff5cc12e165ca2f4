/*
 * Converts points, directions and whole poses between world and local axes, and to and from
 * Bullet's types.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/object.h"

namespace skyrend {

/// A place and an attitude, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  static Pose of(const Object& object) { return {object.position(), object.rotation()}; }
  Vec3 toWorld(Vec3 point) const { return position + rotation * point; }
  Vec3 toLocal(Vec3 point) const { return directionToLocal(point - position); }
  // The conjugate undoes the rotation only while the quaternion has unit length.
  Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation) * direction; }
  Pose toWorld(const Pose& pose) const {
    return {toWorld(pose.position), rotation * pose.rotation};
  }
  // Undoes `toWorld`: with no rotation and position (1, 0, 0), a pose at (3, 0, 0) becomes (2, 0,
  // 0) here.
  Pose toLocal(const Pose& pose) const {
    return {toLocal(pose.position), glm::conjugate(rotation) * pose.rotation};
  }
  /// Its origin moved to a point in its own axes.
  Pose at(Vec3 point) const { return {toWorld(point), rotation}; }
};

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform toBullet(const Pose& pose) {
  // Bullet's constructor takes w last, `Quat` takes it first.
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose fromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  // Bullet derives the quaternion from a matrix; normalizing removes the rounding error, which
  // `directionToLocal` relies on.
  return {fromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace skyrend
