#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace skyrend {

/// 0 to 1, and always the same for one cell of a grid.
float cellNoise(int x, int y, std::uint32_t seed = 0);

/// Smooth hills about one unit wide, roughly -1 to 1. A period makes the pattern repeat after that
/// many units, for textures that tile.
float smoothNoise(Vec2 point, std::uint32_t seed = 0, int period = 0);

/// The sum of such hills, each octave half as wide and half as tall as the last.
float fractalNoise(Vec2 point, int octaves, std::uint32_t seed = 0, int period = 0);

}  // namespace skyrend
