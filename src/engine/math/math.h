#pragma once

// Left-handed axes: x right, y up, z forward. Angles are in degrees.

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "engine/math/units.h"

namespace skyrend {

using Vec2 = glm::vec2;  ///< zero unless given
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< no rotation unless given
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// sRGB with straight alpha, each 0 to 1. In content: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color hex(int rgb) { return bytes(rgb >> 16, (rgb >> 8) & 255, rgb & 255); }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f}, kCyan{0, 1, 1}, kClear{0, 0, 0, 0};
}  // namespace colors

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 corner() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return corner() + size() / 2.f; }
  bool contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< of unit length

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// The lower limit wins where the two cross.
constexpr float clamp(float x, float low, float high) {
  return x < low ? low : x > high ? high : x;
}
constexpr float clamp01(float x) { return clamp(x, 0, 1); }
constexpr float square(float x) { return x * x; }
/// 1 for zero.
constexpr float sign(float x) { return x < 0 ? -1.f : 1.f; }
inline float sinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
inline float cosDeg(float degrees) { return std::cos(degrees * kDegToRad); }
inline float tanDeg(float degrees) { return std::tan(degrees * kDegToRad); }
inline float atan2Deg(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

/// Halves go to the even neighbour.
inline float roundEven(float x) { return std::nearbyint(x); }
/// These three saturate, and give 0 for what is not a number. Height lookups call them millions of
/// times while a map is built, so they are inline.
inline int truncateToInt(float x) {
  constexpr float kLargest = 2147483520.f;  // the last float that an int holds
  return std::isnan(x) ? 0 : static_cast<int>(clamp(x, -kLargest, kLargest));
}
inline int roundToInt(float x) { return truncateToInt(roundEven(x)); }
inline int floorToInt(float x) { return truncateToInt(std::floor(x)); }

// Blends clamp their fraction to 0..1.
constexpr float blend(float a, float b, float f) { return a + (b - a) * clamp01(f); }
inline Vec2 blend(Vec2 a, Vec2 b, float f) { return a + (b - a) * clamp01(f); }
inline Vec3 blend(Vec3 a, Vec3 b, float f) { return a + (b - a) * clamp01(f); }
Color blend(Color a, Color b, float f);
/// Spherical, the short way round.
Quat blend(Quat a, Quat b, float f);
float blendAngle(float a, float b, float f);
/// Where `x` lies from a (0) to b (1), clamped; 0 when they are equal.
constexpr float fractionOf(float a, float b, float x) {
  return a == b ? 0 : clamp01((x - a) / (b - a));
}
/// As fractionOf, eased at both ends.
constexpr float smoothFraction(float a, float b, float x) {
  const float f = fractionOf(a, b, x);
  return f * f * (3 - 2 * f);
}

float moveTowards(float from, float to, float maxChange);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Into [0, period).
float wrap(float x, float period);
/// Into (-180, 180].
float signedAngle(float degrees);
inline float deltaAngle(float from, float to) { return signedAngle(to - from); }

inline float lengthSquared(Vec3 v) { return dot(v, v); }
/// Zero stays zero.
inline Vec3 normalized(Vec3 v) {
  const float size = length(v);
  return size > 1e-12f ? v / size : Vec3();
}
inline Vec2 normalized(Vec2 v) { return Vec2(normalized(Vec3(v, 0))); }
inline Vec3 horizontal(Vec3 v) { return {v.x, 0, v.z}; }
inline bool isFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
/// 0 to 180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// x is pitch (positive down), y yaw, z roll; the rotation is yaw · pitch · roll.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float pitch, float yaw, float roll) { return fromEuler({pitch, yaw, roll}); }
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat aboutAxis(Vec3 axis, float degrees);
/// Turns +z to `forward`. Survives zero and vertical directions.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotationBetween(Vec3 from, Vec3 to);

}  // namespace skyrend
