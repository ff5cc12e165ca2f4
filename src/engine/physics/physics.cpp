/*
 * Screens the arguments of game queries before the physics world answers them, and tells from the
 * content rules which layers meet.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/content/codec.h"
#include "engine/content/files.h"
#include "engine/physics/world/physics_world.h"

namespace skyrend {
namespace {

using LayerTable = std::array<LayerMask, 32>;

/// For each layer, those that it passes through.
LayerTable readLayersApart() {
  LayerTable apart{};
  for (const Node& rule : ContentFiles::read("physics").require("apart").entries()) {
    const int layer = rule.require("layer").as<int>() & 31;
    for (const int other : rule.require("from").as<std::vector<int>>()) {
      // Entered on both sides, so a rule for layer 3 from 5 also parts 5 from 3.
      apart[layer] |= layerBit(other);
      apart[other & 31] |= layerBit(layer);
    }
  }
  return apart;
}

}  // namespace

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float range, LayerMask layers,
                                       Triggers triggers) {
  const Ray ray{origin, normalized(direction)};
  // A direction without length finds nothing, nor does a start that is not finite. Written as
  // !(range > 0), the test also turns away NaN, yet lets infinity through.
  if (ray.direction == Vec3() || !isFinite(origin + ray.direction) || !(range > 0))
    return std::nullopt;
  return theSystem<PhysicsWorld>().raycast(
      ray, range,
      [&](const Fixture& fixture) {
        return (layers & layerBit(fixture.layer)) &&
               (triggers == Triggers::Include || fixture.isSolid());
      },
      nullptr, layers);
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 center, float radius, LayerMask layers) {
  return theSystem<PhysicsWorld>().overlapSphere(center, radius, layers);
}

LayerMask Physics::layersMeeting(int layer) {
  // Read at the first call and kept, so later edits of the rules have no effect until a restart.
  static const LayerTable apart = readLayersApart();
  // Layers that no rule names meet all others.
  return ~apart[layer & 31];
}

}  // namespace skyrend
