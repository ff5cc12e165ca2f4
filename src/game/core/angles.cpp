/*
 * Finds the side and the signed angle of a direction about an up axis.
 */
#include "game/core/angles.h"

namespace skyrend::Utils {

int AngleDir(Vec3 forward, Vec3 targetDir, Vec3 up) {
  const float side = dot(cross(forward, targetDir), up);
  return side > 0 ? 1 : side < 0 ? -1 : 0;
}

float ContAngle(Vec3 forward, Vec3 targetDir, Vec3 up) {
  const float angle = angleBetween(forward, targetDir);
  // Directly behind, AngleDir gives 0, so the result is +180 and not -180.
  return AngleDir(forward, targetDir, up) < 0 ? -angle : angle;
}

}  // namespace skyrend::Utils
