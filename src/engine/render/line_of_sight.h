#pragma once

#include <vector>

#include "engine/core.h"

namespace skyrend {

class HeightFieldCollider;

/// Whether the eye sees a point past the clouds and the land: what the screen file leaves out of
/// the picture, and what a pilot who plays by the picture cannot see.
class LineOfSight {
 public:
  /// Against the land and the clouds of the scene.
  static bool clear(Vec3 eye, Vec3 point);
  /// Against these lands, looked up once for many points.
  static bool clear(Vec3 eye, Vec3 point, const std::vector<Ref<HeightFieldCollider>>& lands);
  /// Whether the land lies between the eye and the point. A point on the ground itself, such as a
  /// runway's, is not hidden by the ground it lies on.
  static bool behindTheLand(Vec3 eye, Vec3 point,
                            const std::vector<Ref<HeightFieldCollider>>& lands);
};

}  // namespace skyrend
