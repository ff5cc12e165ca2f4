#pragma once

// Queries, and the one header that game code needs for bodies, colliders and their listeners.

#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"

namespace skyrend {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal = kUp;
  float distance = 0;  ///< m
};

/// Whether a query finds triggers.
enum class Triggers { Include, Skip };

/// Queries see every running collider but projectiles, where its transform stands now.
class Physics {
 public:
  /// The nearest hit. It passes wheels, and colliders that it starts inside. The direction may have
  /// any length, and the range may be infinite.
  static std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float range = kInfinity,
                                       LayerMask layers = kAllLayers,
                                       Triggers triggers = Triggers::Include);
  /// All that touch the sphere, triggers and wheels too, the oldest first.
  static std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius,
                                                  LayerMask layers = kAllLayers);
  /// Whether colliders on these layers meet at all, by content/physics.yaml.
  static bool layersMeet(int a, int b) { return (layersMeeting(a) & layerBit(b)) != 0; }
  static LayerMask layersMeeting(int layer);
};

}  // namespace skyrend
