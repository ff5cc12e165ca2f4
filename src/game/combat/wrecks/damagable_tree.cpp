/*
 * Damage wears the health down, while a fast collision fells the tree at once. Falling gives it a
 * body; after 2 s its collider becomes a trigger, so that it sinks through the ground, and 3 s
 * later it is removed.
 */
#include "game/combat/wrecks/damagable_tree.h"

#include "engine/physics/physics.h"

namespace skyrend {

COMPONENT(DamagableTree, FIELDS(health, tCG, isDestroyed), MESSAGES(Damage, RemoveCollision));

void DamagableTree::Damage(Vec2 hit) {
  // A negative hit.x is ignored and cannot heal the tree.
  if (hit.x > 0) health -= hit.x;
  if (health <= 0) fall();
}

void DamagableTree::onCollisionEnter(const Collision& collision) {
  constexpr float kFellingSpeed = 5;  // m/s
  if (length(collision.relativeVelocity) > kFellingSpeed) fall();
}

void DamagableTree::fall() {
  // Hits go on after the fall, and must not start the removal again.
  if (std::exchange(isDestroyed, true)) return;
  Body& body = object().getOrAdd<Body>();
  if (tCG) body.centerOfMass = tCG->localPosition();
  callAfter("RemoveCollision", 2);
}

void DamagableTree::RemoveCollision() {
  constexpr float kSinkingTime = 3;  // s; nothing holds it up any more
  get<Collider>()->setTrigger(true);
  object().destroyAfter(kSinkingTime);
}

}  // namespace skyrend
