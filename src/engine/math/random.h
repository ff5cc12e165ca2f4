#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace skyrend {

/// A seeded sequence that is the same on every machine. Builders and drawing keep streams of their
/// own, so that what is built or shown never changes the course of a game.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

  std::uint32_t bits();
  /// 0 to 1, both included.
  float value();
  /// Includes both ends, which may come reversed.
  float range(float from, float to);
  /// Excludes `to`; the ends may come reversed. Equal ends give `from`.
  int integer(int from, int to);
  Vec2 insideUnitCircle();
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();

 private:
  std::uint64_t state_;
};

/// The game's random source: one seed and one script give one run.
RandomStream& gameRandom();
inline float randomRange(float from, float to) { return gameRandom().range(from, to); }
inline int randomInt(int from, int to) { return gameRandom().integer(from, to); }

}  // namespace skyrend
