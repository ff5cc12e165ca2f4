#pragma once

#include "engine/math/math.h"

namespace skyrend::Utils {

/// A response curve from the cube (`factor` 0) to the straight line (1); ±1 stays ±1.
constexpr float expo_function(float input, float factor) {
  return input * factor + (1 - factor) * input * input * input;
}
/// 1 if the target lies to the right of `forward`, -1 to the left, 0 ahead or behind.
int AngleDir(Vec3 forward, Vec3 targetDir, Vec3 up);
/// The angle between the two in degrees, negative to the left.
float ContAngle(Vec3 forward, Vec3 targetDir, Vec3 up);

}  // namespace skyrend::Utils
