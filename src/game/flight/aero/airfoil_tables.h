#pragma once

#include <array>
#include <span>
#include <vector>

namespace skyrend {

/// A coefficient at each whole degree of attack from -23 to 23.
using AirfoilTable = std::array<float, 47>;

struct AirfoilSection {
  AirfoilTable lift;
  AirfoilTable drag;
};

namespace sections {
extern const AirfoilSection kNaca2412;
extern const AirfoilSection kNaca64215Gentle;
extern const AirfoilSection kNaca64215Abrupt;  ///< no lift at all beyond 15 degrees
extern const AirfoilSection kTsagiS12;
extern const AirfoilSection kPlate;
extern const AirfoilSection kHq2512;
}  // namespace sections

/// The one copy of a table that many surfaces read: all surfaces of a profile, on every aircraft,
/// share theirs, which a step over a battle's thousands of surfaces then finds in the cache. It
/// stays good for the program's life.
std::span<const float> sharedTable(std::vector<float> table);

/// Blends between the entries around `alpha`, and holds the last ones. An empty table gives 0.
float coefficientAt(std::span<const float> table, float alpha);

}  // namespace skyrend
