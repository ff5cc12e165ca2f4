#include "engine/math/noise.h"

namespace skyrend {
namespace {

// A map asks for tens of millions of hills that repeat nowhere, so the octaves of its noise are
// made four at a time, by the very operations that make one: the ground stays the same to the bit.
constexpr int kLanes = 4;
using Floats = float __attribute__((vector_size(4 * kLanes)));
using Ints = std::int32_t __attribute__((vector_size(4 * kLanes)));
using Bits = std::uint32_t __attribute__((vector_size(4 * kLanes)));

template <class Lanes>
Lanes hashOf(Lanes x, Lanes y, Lanes seed) {
  Lanes bits = x * 0x8da6b343U ^ y * 0xd8163841U ^ (seed + 1) * 0xcb1ab31fU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  return bits ^ bits >> 15;
}

int wrapped(int cell, int period) { return period > 0 ? (cell % period + period) % period : cell; }

int cellOf(float x) {
  const int truncated = static_cast<int>(x);
  return truncated - (x < static_cast<float>(truncated));
}

Ints cellOf(Floats x) {
  const Ints truncated = __builtin_convertvector(x, Ints);
  // A true comparison is -1.
  return truncated + (x < __builtin_convertvector(truncated, Floats));
}

Floats mix(Floats a, Floats b, Floats f) { return a * (1.f - f) + b * f; }

/// The hills at four points, each with its seed, that repeat nowhere.
Floats smoothNoises(Floats px, Floats py, Bits seeds) {
  constexpr float kToUnitRange = 1.8f;
  const Ints x = cellOf(px);
  const Ints y = cellOf(py);
  const Floats withinX = px - __builtin_convertvector(x, Floats);
  const Floats withinY = py - __builtin_convertvector(y, Floats);
  const Ints right = x + 1;
  const Ints above = y + 1;
  const auto slope = [&](Ints column, Ints row, float dx, float dy) {
    const Bits bits =
        hashOf(__builtin_convertvector(column, Bits), __builtin_convertvector(row, Bits), seeds);
    // Both halves are below 2^16, so they convert as signed numbers, exactly.
    const Floats gradientX =
        __builtin_convertvector(__builtin_convertvector(bits & 0xffff, Ints), Floats) / 32768.f -
        1.f;
    const Floats gradientY =
        __builtin_convertvector(__builtin_convertvector(bits >> 16, Ints), Floats) / 32768.f - 1.f;
    return gradientX * (withinX - dx) + gradientY * (withinY - dy);
  };
  const auto ease = [](Floats t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); };
  const Floats easedX = ease(withinX);
  const Floats easedY = ease(withinY);
  return kToUnitRange * mix(mix(slope(x, y, 0, 0), slope(right, y, 1, 0), easedX),
                            mix(slope(x, above, 0, 1), slope(right, above, 1, 1), easedX), easedY);
}

}  // namespace

float cellNoise(int x, int y, std::uint32_t seed) {
  const std::uint32_t bits =
      hashOf(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed);
  return static_cast<float>(bits >> 8) / (1 << 24);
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
    const std::uint32_t bits =
        hashOf(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row), seed);
    return dot(Vec2(bits & 0xffff, bits >> 16) / 32768.f - 1.f, within - Vec2(dx, dy));
  };
  const Vec2 eased = within * within * within * (within * (within * 6.f - 15.f) + 10.f);
  return kToUnitRange *
         glm::mix(glm::mix(slope(left, below, 0, 0), slope(right, below, 1, 0), eased.x),
                  glm::mix(slope(left, above, 0, 1), slope(right, above, 1, 1), eased.x), eased.y);
}

float fractalNoise(Vec2 point, int octaves, std::uint32_t seed, int period) {
  // Below three octaves, making them side by side costs more than it saves.
  constexpr int kFewest = 3;
  float sum = 0;
  float weight = 0.7f;
  int octave = 0;
  while (period <= 0 && octaves - octave >= kFewest) {
    const int count = std::min(kLanes, octaves - octave);
    Floats x{};
    Floats y{};
    Bits seeds{};
    for (int lane = 0; lane < count; ++lane, point *= 2) {
      x[lane] = point.x;
      y[lane] = point.y;
      seeds[lane] = seed + 101 * (octave + lane);
    }
    const Floats hills = smoothNoises(x, y, seeds);
    for (int lane = 0; lane < count; ++lane, weight /= 2) sum += weight * hills[lane];
    octave += count;
  }
  for (; octave < octaves; ++octave, point *= 2, period *= 2, weight /= 2) {
    sum += weight * smoothNoise(point, seed + 101 * octave, period);
  }
  return sum;
}

}  // namespace skyrend
