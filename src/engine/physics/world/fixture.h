#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/world/shape.h"

namespace skyrend {

class Cluster;
class Motion;

/// What the physics world keeps about a running collider. What every query reads lies in the first
/// cache line and what it reads of those in clusters in the second; a projectile's sweep reads the
/// first and the third.
class alignas(64) Fixture {
 public:
  /// What has happened to it since the world last looked.
  enum class Change { None, Moved, Remade };

  Fixture(Collider& collider, std::uint64_t id) : collider(collider), id(id) {}

  Pose pose() const { return Pose::of(collider.object()); }
  Vec3 center() const { return pose().toWorld(shape->bounds().center()); }
  bool isSolid() const { return role == Collider::Role::Solid; }
  /// By their layers and the ignored pairs.
  bool meets(const Fixture& other) const;
  /// Shape::cast in world axes.
  std::optional<SurfaceHit> cast(const Ray& ray, float range, float girth = 0) const;
  bool overlaps(const Shape& other, const Pose& otherPose) const {
    return shape->overlaps(other, pose().toLocal(otherPose));
  }

  Collider& collider;
  const std::uint64_t id;  ///< grows with age; orders events and results
  Change change = Change::None;
  std::optional<Collider::Role> role;  ///< none until the world has taken it in
  int layer = 0;
  std::uint64_t rosterNumber = 0;  ///< in the order of joining its roster

  // Of all but projectiles.
  Cluster* cluster = nullptr;
  std::shared_ptr<Shape> shape;
  Vec3 scale{1};  ///< that the shape was made at
  Pose inCluster;
  Bounds boundsInCluster;

  // Of projectiles.
  Vec3 tip;  ///< the swept point, in its object's axes
  float girth = 0;
  Vec3 sweptTo;
  float sweepSeconds = 0;  ///< that will have passed since then at the next sweep
  /// The body whose cluster it does not strike, as found when it was taken in; the world clears it
  /// when that body stops. Looking it up anew in each step, among the components of each of
  /// thousands of rounds, and then through a handle, was much of a sweep's cost.
  Motion* carrier = nullptr;
  bool onCarrier = false;  ///< it lies on that body's own object
};

}  // namespace skyrend
