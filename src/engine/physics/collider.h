#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace skyrend {

class Body;
class Fixture;

/// A shape that things touch and queries find. It joins the nearest body at or above its object;
/// without one it is static, though its transform may be written. Set its form before the next step
/// or query; after a later change call `onFieldsChanged()`.
class Collider : public Component {
 public:
  /// How the physics world treats it.
  enum class Role { Solid, Trigger, Projectile, Wheel };

  Collider();
  ~Collider() override;

  Name material;  ///< names the surface, for those who hit it
  /// A contact takes the mean of its two sides; with one side at 0 it slides freely.
  float friction = 0.6f;
  /// For bullets, shells, rockets and bombs: a trigger that is swept along its whole way, whether a
  /// body or its own transform moves it, and so misses nothing however fast it is. Its object
  /// stands at the point of each hit while the listeners hear of it, and stays there if they
  /// destroy the object, the collider or the body. Queries and other projectiles do not find it.
  bool projectile = false;

  /// A trigger blocks nothing and reports overlaps to TriggerListeners.
  bool isTrigger() const { return trigger || projectile; }
  void setTrigger(bool on);
  bool isWheel() const { return role() == Role::Wheel; }

  Name tag() const { return object().tag(); }
  int layer() const { return object().layer(); }
  /// The body that it has joined.
  Ref<Body> body() const;

  /// These two never collide or trigger each other again, whatever becomes of their bodies.
  void ignore(Ref<Collider> other) { ignore(std::span(&other, 1)); }
  void ignore(std::span<const Ref<Collider>> others);
  bool ignores(const Collider& other) const;

  void onFieldsChanged() override;

  // For the physics world.
  virtual Geometry geometry() const = 0;
  virtual Role role() const;
  /// It enters triggers although it has no body.
  virtual bool movesItself() const { return projectile; }
  /// Null unless it is running.
  Fixture* fixture() const { return fixture_.get(); }

  void onEnable() override;
  void onDisable() override;
  void onMoved(Object& source) override;
  void onRearranged() override;

 private:
  bool trigger = false;
  std::vector<Ref<Collider>> ignored_;
  std::unique_ptr<Fixture> fixture_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 center;
  Vec3 size{1};  ///< m, from face to face

  Geometry geometry() const override;
};

class SphereCollider final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;  ///< m

  Geometry geometry() const override;
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  Vec3 center;
  float radius = 0.5f;  ///< m
  float height = 2;     ///< m, from tip to tip
  Axis axis = Axis::Y;

  Geometry geometry() const override;
};

/// A mesh that is not convex is a hollow shell, and passes through other such meshes and height
/// fields: give moving things convex ones.
class MeshCollider final : public Collider {
 public:
  std::shared_ptr<const CollisionMesh> mesh;
  bool convex = false;

  Geometry geometry() const override;
};

/// Land. The first sample lies at its object's position; the object's scale is ignored.
class HeightFieldCollider final : public Collider {
 public:
  std::shared_ptr<const HeightField> field;

  Geometry geometry() const override;
};

/// An endless surface through its object, solid below: the sea, or flat ground.
class PlaneCollider final : public Collider {
 public:
  Geometry geometry() const override;
};

}  // namespace skyrend
