#pragma once

#include <memory>
#include <optional>

#include "engine/math/bounds.h"
#include "engine/physics/geometry.h"
#include "engine/physics/world/pose.h"

class btCollisionShape;

namespace skyrend {

struct SurfaceHit {
  float distance = 0;
  Vec3 normal;
};

/// A collider's geometry, ready for tests. Points, rays and bounds are in its object's axes.
/// Primitives are solved exactly, since iterative tests fail on the sizes of a world.
class Shape {
 public:
  explicit Shape(Geometry geometry);
  ~Shape();

  const Bounds& bounds() const { return bounds_; }
  /// Half its least extent.
  float thickness() const;
  /// Its moments of inertia per kilogram, about its own centre.
  Vec3 unitInertia() const;
  /// Land or sea, which nearly everything lies within the bounds of.
  bool isGround() const;
  /// A quick and cautious test for ground: true only if the box is surely above it.
  bool liesBelow(const Bounds& box) const;

  /// `girth` thickens the ray against planes and convex shapes. It misses what it starts inside.
  std::optional<SurfaceHit> cast(const Ray& ray, float range, float girth = 0) const;
  /// Meshes hold no points.
  bool holds(Vec3 point, float girth) const;
  /// A quick and cautious test: true only if that ball surely does not touch it.
  bool isClearOf(Vec3 point, float radius) const;
  /// With another shape that stands at `pose` in this one's axes.
  bool overlaps(const Shape& other, const Pose& pose) const;

  btCollisionShape& bullet() const;
  /// Where Bullet's shape has its origin.
  Vec3 origin() const { return geometry_.center; }

 private:
  using Kind = Geometry::Kind;

  bool isConvex() const { return geometry_.kind <= Kind::Hull; }
  bool isPrimitive() const;
  Vec3 somePoint() const;
  float distanceFromPrimitive(Vec3 point) const;
  std::optional<SurfaceHit> rollAtConvex(const Ray& ray, float range, float girth) const;
  std::optional<SurfaceHit> castThroughBullet(const Ray& ray, float range) const;
  bool overlapsConvex(const Shape& convex, const Pose& pose) const;
  bool triangleTouches(const Shape& convex, const Pose& pose) const;
  bool landOverlaps(const Shape& convex, const Pose& pose) const;
  Bounds findBounds() const;
  std::unique_ptr<btCollisionShape> makeBulletShape() const;

  Geometry geometry_;
  Bounds bounds_;
  mutable std::unique_ptr<btCollisionShape> bullet_;
};

}  // namespace skyrend
