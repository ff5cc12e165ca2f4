/*
 * Tells whether two fixtures may collide, and casts world rays at a shape.
 */
#include "engine/physics/world/fixture.h"

#include "engine/physics/physics.h"

namespace skyrend {

bool Fixture::meets(const Fixture& other) const {
  return Physics::layersMeet(layer, other.layer) && !collider.ignores(other.collider);
}

std::optional<SurfaceHit> Fixture::cast(const Ray& ray, float range, float rayGirth) const {
  const Pose place = pose();
  // The ray goes into the shape's axes; range and girth stay, as a pose has no scale.
  auto hit = shape->cast({place.toLocal(ray.origin), place.directionToLocal(ray.direction)}, range,
                         rayGirth);
  if (hit) hit->normal = place.rotation * hit->normal;
  return hit;
}

}  // namespace skyrend
