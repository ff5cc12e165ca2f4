#include "game/combat/damage/crash_limits.h"

#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

bool isPaved(const Collider& surface) { return surface.tag() == "PavedSurface"; }
bool isGrass(const Collider& surface) { return surface.tag() == "GrassSurface"; }

/// An airfield's paving lies a few centimetres over its grass, and both over the land: a hull that
/// sinks into the paving meets what lies beneath it too, but what it struck there is the surface on
/// top.
const Collider& surfaceStruck(const Collision& collision) {
  constexpr float kHighestSurface = 0.5f;  // m over the land
  const Collider& other = collision.other;
  if (isPaved(other) || collision.points.empty()) return other;
  const Vec3 above = collision.points.front().position + kUp * kHighestSurface;
  const std::optional<RayHit> top = Physics::raycast(above, -kUp, 2 * kHighestSurface,
                                                     layerBit(layers::kTerrain), Triggers::Skip);
  if (!top || !top->collider || !(isPaved(*top->collider) || isGrass(*top->collider))) return other;
  return *top->collider;
}

}  // namespace

float CrashLimits::impactLimit(const Collision& collision) const {
  const Collider& surface = surfaceStruck(collision);
  if (collision.own.isWheel() || isPaved(surface)) return runwayImpactSpeed;
  return isGrass(surface) ? grassImpactSpeed : terrainImpactSpeed;
}

}  // namespace skyrend
