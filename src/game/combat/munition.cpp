/*
 * The common ground of whatever does damage: it sorts colliders into those that stop a munition
 * and those that do not, and sends credit and damage to a victim.
 */
#include "game/combat/munition.h"

#include "game/combat/aiming.h"
#include "game/core/layers.h"
#include "services/realtime/player.h"

namespace skyrend {

COMPONENT(Munition, FIELDS(mySide, ownerPlayer, damage), MESSAGES(SetOwnerPlayer));

bool Munition::passesThrough(const Collider& collider) {
  return layers::inMask(collider.layer(), layers::kPassThroughMask) || isAimSpot(collider.object());
}

bool Munition::isGround(const Collider& collider) {
  return layers::inMask(collider.layer(), layers::kGroundMask);
}

void Munition::claim(Object& victim, Reach reach) const {
  // A munition without an owner leaves the victim's last attacker as it was.
  if (!ownerPlayer) return;
  victim.sendUp("SetLastDamageByPlayer", ownerPlayer);
  if (reach == Reach::AlsoBelow) victim.broadcast("SetLastDamageByPlayer", ownerPlayer);
}

void Munition::hurt(Object& victim, float amount, Reach reach, Name message) const {
  // One value carries both: x is the amount, y the side that fired.
  const Vec2 hit(amount, mySide);
  victim.sendUp(message, hit);
  if (reach == Reach::AlsoBelow) victim.broadcast(message, hit);
}

std::vector<Ref<Object>> Munition::victimsAround(Vec3 centre, float radius) {
  std::vector<Ref<Object>> victims;
  for (const auto collider : Physics::overlapSphere(centre, radius, ~layers::kGroundMask)) {
    // An object with three colliders in the sphere is listed three times.
    victims.emplace_back(collider->object());
  }
  return victims;
}

}  // namespace skyrend
