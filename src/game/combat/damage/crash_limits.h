#pragma once

#include "engine/physics/listeners.h"

namespace skyrend {

/// How hard a unit may strike what it meets before it crashes. A unit's damage model holds one.
class CrashLimits {
 public:
  float terrainImpactSpeed = 20;  ///< m/s that it survives against anything
  float runwayImpactSpeed = 150;  ///< m/s against paving, and on its wheels
  float grassImpactSpeed = 50;    ///< m/s

  /// m/s that it survives in that collision.
  float impactLimit(const Collision& collision) const;
};

}  // namespace skyrend
