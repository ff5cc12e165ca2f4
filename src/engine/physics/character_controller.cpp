/*
 * Moves an upright capsule by ray casts instead of forces. move() first shortens the horizontal
 * stride at walls, then casts down from the new place to find the ground and set the height.
 * Whether that ray hit is kept for the next call, which reaches further down if it did.
 */
#include "engine/physics/character_controller.h"

#include "engine/content/registration.h"
#include "engine/physics/world/physics_world.h"

namespace skyrend {

COMPONENT(CharacterController, BASE(Collider), FIELDS(center, radius, height, stepHeight));

Geometry CharacterController::geometry() const {
  const Vec3 scale = object().scale();
  return Geometry::capsule(center * scale, radius * scale.x, height * scale.y, 1);
}

void CharacterController::move(Vec3 displacement) {
  constexpr float kSkin = 0.02f;  // m
  const float halfHeight = std::max(height / 2, radius) * object().scale().y;
  const Vec3 feet = object().pointToWorld(center) - kUp * halfHeight;
  // Cast at step height, so lower obstacles do not stop the stride and the ray down then lifts the
  // feet onto them.
  const Vec3 stride = slideAlongWalls(feet + kUp * stepHeight, horizontal(displacement));

  // From its middle, so that it climbs slopes and steps; on foot it also keeps to a falling slope.
  const float fall = -displacement.y;
  // With a half height of 1, a step of 0.3 and a fall of 0.1, it reaches 1.4 when grounded but
  // 1.12 in the air. Rising shortens the ray, so that a jump leaves the ground.
  const float reach = halfHeight + fall + (grounded_ && fall >= 0 ? stepHeight : kSkin);
  const Ray down{feet + stride + kUp * halfHeight, -kUp};
  const auto ground = theSystem<PhysicsWorld>().raycastFor(*this, down, reach);
  grounded_ = ground.has_value();
  const float rise = ground ? ground->point.y - feet.y : displacement.y;
  object().setPosition(object().position() + stride + kUp * rise);
}

Vec3 CharacterController::slideAlongWalls(Vec3 knee, Vec3 stride) const {
  constexpr float kWalkable = 0.7f;  // the upward part of a slope's normal
  constexpr int kWallsInACorner = 2;
  const float girth = radius * object().scale().x;
  // The second pass tests the stride as bent by the first wall.
  for (int i = 0; i < kWallsInACorner && stride != Vec3(); ++i) {
    const Ray ahead{knee, normalized(stride)};
    const auto wall = theSystem<PhysicsWorld>().raycastFor(*this, ahead, length(stride) + girth);
    if (!wall || wall->normal.y > kWalkable) break;
    const Vec3 away = normalized(horizontal(wall->normal));
    const float room = std::max(dot(knee - wall->point, away) - girth, 0.f);
    // Removes only the part that goes too deep, so the rest slides along: heading straight in by 1
    // with room for 0.4, it loses 0.6.
    stride += away * std::max(-dot(stride, away) - room, 0.f);
  }
  return stride;
}

}  // namespace skyrend
