#include "engine/math/noise.h"

namespace skyrend {
namespace {

std::uint32_t hashOf(int x, int y, std::uint32_t seed) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                       static_cast<std::uint32_t>(y) * 0xd8163841U ^ (seed + 1) * 0xcb1ab31fU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  return bits ^ bits >> 15;
}

int wrapped(int cell, int period) { return period > 0 ? (cell % period + period) % period : cell; }

int cellOf(float x) {
  const int truncated = static_cast<int>(x);
  return truncated - (x < static_cast<float>(truncated));
}

}  // namespace

float cellNoise(int x, int y, std::uint32_t seed) {
  return static_cast<float>(hashOf(x, y, seed) >> 8) / (1 << 24);
}

float smoothNoise(Vec2 point, std::uint32_t seed, int period) {
  constexpr float kToUnitRange = 1.8f;
  const int x = cellOf(point.x);
  const int y = cellOf(point.y);
  const Vec2 within = point - Vec2(x, y);
  // Textures ask for millions of these: wrap each corner once, and the next by a step.
  const int left = wrapped(x, period);
  const int below = wrapped(y, period);
  const int right = period > 0 && left + 1 == period ? 0 : left + 1;
  const int above = period > 0 && below + 1 == period ? 0 : below + 1;
  const auto slope = [&](int column, int row, int dx, int dy) {
    const std::uint32_t bits = hashOf(column, row, seed);
    return dot(Vec2(bits & 0xffff, bits >> 16) / 32768.f - 1.f, within - Vec2(dx, dy));
  };
  const Vec2 eased = within * within * within * (within * (within * 6.f - 15.f) + 10.f);
  return kToUnitRange *
         glm::mix(glm::mix(slope(left, below, 0, 0), slope(right, below, 1, 0), eased.x),
                  glm::mix(slope(left, above, 0, 1), slope(right, above, 1, 1), eased.x), eased.y);
}

float fractalNoise(Vec2 point, int octaves, std::uint32_t seed, int period) {
  float sum = 0;
  float weight = 0.7f;
  for (int i = 0; i < octaves; ++i, point *= 2, period *= 2, weight /= 2) {
    sum += weight * smoothNoise(point, seed + 101 * i, period);
  }
  return sum;
}

}  // namespace skyrend
