#include "game/combat/damage/crash_limits.h"

#include "engine/physics/physics.h"

namespace skyrend {

float CrashLimits::impactLimit(const Collision& collision) const {
  if (collision.own.isWheel() || collision.other.tag() == "PavedSurface") return runwayImpactSpeed;
  return collision.other.tag() == "GrassSurface" ? grassImpactSpeed : terrainImpactSpeed;
}

}  // namespace skyrend
