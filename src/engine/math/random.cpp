/*
 * Derives its numbers from one 64-bit state that bits() advances, so adding, dropping or
 * reordering draws changes all that follow.
 */
#include "engine/math/random.h"

namespace skyrend {

std::uint32_t RandomStream::bits() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;  // SplitMix64
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// The top 24 bits fit a float exactly, and the largest gives exactly 1.
float RandomStream::value() { return static_cast<float>(bits() >> 8) / 0xffffff; }

float RandomStream::range(float from, float to) { return from + (to - from) * value(); }

int RandomStream::integer(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  // Scales 32 bits to 0 up to |span| - 1 without a division: from 5 to 2 the offsets 0, 1, 2 give
  // 5, 4, 3.
  const auto offset =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * bits()) >> 32);
  return static_cast<int>(span < 0 ? from - offset : from + offset);
}

Vec2 RandomStream::insideUnitCircle() {
  const float angle = range(0, 360);
  // Without the root, points would crowd the centre, as area grows with the radius squared.
  return Vec2(cosDeg(angle), sinDeg(angle)) * std::sqrt(value());
}

Vec3 RandomStream::insideUnitSphere() {
  const Vec3 direction = onUnitSphere();
  return direction * std::cbrt(value());
}

Vec3 RandomStream::onUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so this is even over the surface.
  const float height = range(-1, 1);
  const float angle = range(0, 360);
  const float radius = std::sqrt(1 - square(height));
  return {radius * cosDeg(angle), height, radius * sinDeg(angle)};
}

RandomStream& gameRandom() {
  static RandomStream stream;
  return stream;
}

}  // namespace skyrend
