/*
 * Holds the vector, angle and rotation arithmetic that is too long for the header. Angles go
 * through wrap() and signedAngle() to take the short way round, and rotations are built on
 * aboutAxis() or an orthonormal set of axes. Directions are normalized here, and zero vectors or
 * parallel axes get a defined result instead of NaN.
 */
#include "engine/math/math.h"

namespace skyrend {
namespace {

Vec3 anyPerpendicular(Vec3 direction) {
  // Near the vertical the cross product with up would vanish, so another reference takes over;
  // straight up and straight down both give +x.
  return normalized(cross(std::abs(direction.y) < 0.9f ? kUp : -kForward * direction.y, direction));
}

}  // namespace

Color blend(Color a, Color b, float f) {
  return {blend(a.r, b.r, f), blend(a.g, b.g, f), blend(a.b, b.b, f), blend(a.a, b.a, f)};
}

Quat blend(Quat a, Quat b, float f) { return glm::normalize(glm::slerp(a, b, clamp01(f))); }

// From 350 to 10 the difference is +20, so halfway gives 360: the result is not wrapped.
float blendAngle(float a, float b, float f) { return a + deltaAngle(a, b) * clamp01(f); }

float moveTowards(float from, float to, float maxChange) {
  // Returns the target itself once in reach, so repeated calls end on it exactly and do not swing
  // about it.
  return std::abs(to - from) <= maxChange ? to : from + sign(to - from) * maxChange;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
  return distance(from, to) <= maxDistance ? to : from + normalized(to - from) * maxDistance;
}

float wrap(float x, float period) {
  const float wrapped = x - std::floor(x / period) * period;
  // Rounding can land on the period itself: -1e-9 with period 360 gives 360, which must become 0.
  return wrapped >= period || wrapped < 0 ? 0 : wrapped;
}

float signedAngle(float degrees) {
  // Angles already in range come back unrounded; others go through wrap(), so 270 gives -90 and
  // -180 gives 180.
  if (degrees > -180 && degrees <= 180) return degrees;
  const float angle = wrap(degrees, 360);
  return angle > 180 ? angle - 360 : angle;
}

Vec3 clampLength(Vec3 v, float maxLength) {
  return lengthSquared(v) > square(maxLength) ? normalized(v) * maxLength : v;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
  normal = normalized(normal);
  return v - normal * dot(v, normal);
}

float angleBetween(Vec3 a, Vec3 b) {
  const float sine = length(cross(a, b));
  const float cosine = dot(a, b);
  // The arc tangent needs no unit vectors and stays accurate near 0 and 180, where an arc cosine
  // would not.
  return sine == 0 && cosine == 0 ? 0 : atan2Deg(sine, cosine);
}

float angleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, at most 180.
  return 2 * atan2Deg(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w));
}

Quat fromEuler(Vec3 degrees) {
  const Vec3 half = degrees * (kDegToRad / 2);
  return Quat(std::cos(half.y), 0, std::sin(half.y), 0) *
         Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
         Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 toEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::sqrt(square(forward.x) + square(forward.z));
  const float pitch = atan2Deg(-forward.y, level);
  // Pointing straight up or down, yaw and roll are one angle: call it yaw.
  const bool vertical = level < 1e-4f;
  const float yaw = vertical ? atan2Deg(-right.z, right.x) : atan2Deg(forward.x, forward.z);
  const float roll = vertical ? 0 : atan2Deg(right.y, up.y);
  return {wrap(pitch, 360), wrap(yaw, 360), wrap(roll, 360)};
}

Quat aboutAxis(Vec3 axis, float degrees) {
  axis = normalized(axis);
  return axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  forward = normalized(forward);
  if (forward == Vec3()) return {};
  const Vec3 across = cross(normalized(up), forward);
  // With `up` zero or along `forward` there is no sideways direction to derive, so one is picked.
  const Vec3 right =
      lengthSquared(across) > 1e-10f ? normalized(across) : anyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
  from = normalized(from);
  to = normalized(to);
  const Vec3 axis = cross(from, to);
  // Opposite directions have no cross product, yet need a half turn about some perpendicular.
  // Equal ones leave a zero axis, which aboutAxis() turns into no rotation.
  const bool opposite = lengthSquared(axis) < 1e-12f && dot(from, to) < 0;
  return aboutAxis(opposite ? anyPerpendicular(from) : axis, angleBetween(from, to));
}

}  // namespace skyrend
