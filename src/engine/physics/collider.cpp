/*
 * Carries colliders into the physics world. Enabling one adds it there and keeps the fixture that
 * comes back, through which later changes of its fields or transform are noted to the world as
 * Remade or Moved. The geometry() overrides turn each shape's own fields into one Geometry at the
 * object's scale, and throw if a mesh or height field is unusable.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/content/registration.h"
#include "engine/physics/world/physics_world.h"

namespace skyrend {

COMPONENT(Collider, FIELDS(material, friction, projectile, trigger), ORDER(-1190));
COMPONENT(BoxCollider, BASE(Collider), FIELDS(center, size));
COMPONENT(SphereCollider, BASE(Collider), FIELDS(center, radius));
COMPONENT(CapsuleCollider, BASE(Collider), FIELDS(center, radius, height, axis));
COMPONENT(MeshCollider, BASE(Collider), FIELDS(mesh, convex));
COMPONENT(HeightFieldCollider, BASE(Collider), FIELDS(field));
COMPONENT(PlaneCollider, BASE(Collider));

using Kind = Geometry::Kind;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool on) {
  // std::exchange returns the old value, so writing the same value again remakes nothing.
  if (std::exchange(trigger, on) != on) onFieldsChanged();
}

Ref<Body> Collider::body() const {
  // The cluster answers only while no change is pending; otherwise the search goes up through the
  // parents, passing over bodies that have no motion.
  const bool settled = fixture_ && fixture_->cluster && fixture_->change == Fixture::Change::None;
  if (settled && fixture_->cluster->motion()) return fixture_->cluster->motion()->body;
  for (const Object* above = &object(); above; above = above->parent().get()) {
    const Ref<Body> found = above->get<Body>();
    if (found && found->motion()) return found;
  }
  return nullptr;
}

void Collider::ignore(std::span<const Ref<Collider>> others) {
  ignored_.insert(ignored_.end(), others.begin(), others.end());
  if (fixture_ && fixture_->isSolid()) onFieldsChanged();  // drops the contacts that it has
}

bool Collider::ignores(const Collider& other) const {
  // By handle, which a listed collider that is gone no longer shares: a round's list is its
  // gun's airframe, read for each part of another aircraft that it passes, and resolving each
  // entry would fetch a line of the table of handles.
  const auto lists = [](const Collider& owner, const Collider& listed) {
    const detail::Handle wanted = listed.handle();
    return std::ranges::any_of(owner.ignored_, [&](Ref<Collider> each) {
      return each.handle().slot == wanted.slot && each.handle().generation == wanted.generation;
    });
  };
  // Either list is enough, so ignore() need be called on one of the two only.
  return lists(*this, other) || lists(other, *this);
}

Collider::Role Collider::role() const {
  // This comes first, so a projectile stays one whatever its trigger flag says.
  if (projectile) return Role::Projectile;
  return trigger ? Role::Trigger : Role::Solid;
}

void Collider::onFieldsChanged() {
  if (fixture_) theSystem<PhysicsWorld>().note(*fixture_, Fixture::Change::Remade);
}

void Collider::onEnable() { fixture_ = theSystem<PhysicsWorld>().add(*this); }

void Collider::onDisable() {
  // The world is handed the fixture itself, so it must let go before reset() destroys it.
  theSystem<PhysicsWorld>().remove(*fixture_);
  fixture_.reset();
}

void Collider::onMoved(Object& source) {
  if (PhysicsWorld::isShifting() || !fixture_->cluster) return;
  const Motion* motion = fixture_->cluster->motion();
  // If the body's object or one above it moved, the collider kept its place in the body. Only a
  // new scale matters then, since the geometry has the scale worked in.
  const bool withItsBody = motion && motion->body.object().isAtOrBelow(source);
  if (withItsBody && fixture_->scale == object().scale()) return;
  theSystem<PhysicsWorld>().note(*fixture_, Fixture::Change::Moved);
}

void Collider::onRearranged() { onFieldsChanged(); }

Geometry BoxCollider::geometry() const {
  const Vec3 scale = object().scale();
  // A mirrored object has a negative scale: size 2 at scale -3 still gives half size 3, while the
  // centre keeps the sign and changes sides.
  return {.kind = Kind::Box, .center = center * scale, .halfSize = glm::abs(size * scale) / 2.f};
}

Geometry SphereCollider::geometry() const {
  const Vec3 scale = glm::abs(object().scale());
  // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, -3)
  // becomes 1.5.
  return {.kind = Kind::Sphere,
          .center = center * object().scale(),
          .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Geometry CapsuleCollider::geometry() const {
  const Vec3 scale = glm::abs(object().scale());
  const int along = static_cast<int>(axis);
  // The other two axes set the radius: along Y at scale (2, 3, 1), radius 0.5 becomes 1 and height
  // 2 becomes 6.
  return Geometry::capsule(center * object().scale(),
                           radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]),
                           height * scale[along], along);
}

Geometry MeshCollider::geometry() const {
  // A hull needs only points, a shell needs triangles as well.
  if (!mesh || mesh->vertices.empty() || (!convex && mesh->indices.empty())) {
    throw std::logic_error("it has no mesh");
  }
  return {.kind = convex ? Kind::Hull : Kind::Triangles, .scale = object().scale(), .mesh = mesh};
}

Geometry HeightFieldCollider::geometry() const {
  // One cell takes two samples each way. The product is taken in ptrdiff_t, as it could overflow
  // an int.
  if (!field || field->columns < 2 || field->rows < 2 ||
      std::ssize(field->heights) != std::ptrdiff_t{field->columns} * field->rows) {
    throw std::logic_error("it has no whole height field");
  }
  return {.kind = Kind::Heights, .heights = field};
}

Geometry PlaneCollider::geometry() const { return {.kind = Kind::Plane}; }

}  // namespace skyrend
