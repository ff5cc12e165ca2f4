#pragma once

#include <array>
#include <span>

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

/// Blends between the entries around `alpha`, and holds the last ones. An empty table gives 0.
float coefficientAt(std::span<const float> table, float alpha);

}  // namespace skyrend
