#pragma once

#include "engine/physics/physics.h"

namespace skyrend {

class Player;

/// The side of what another player's copy fires: it is seen, and hurts nobody.
inline constexpr int kObserverSide = -1;

/// Anything that is fired or dropped to do damage, and knows whose it is.
class Munition : public Component, public TriggerListener {
 public:
  int mySide = kObserverSide;
  Ref<Player> ownerPlayer;  ///< is credited with its hits; none for the computer
  float damage = 0;

  void SetSide(int side) { mySide = side; }
  void SetOwnerPlayer(Ref<Player> player) { ownerPlayer = player; }

 protected:
  /// Whom a message to a collider's object reaches beside its ancestors.
  enum class Reach { Upwards, AlsoBelow };

  /// Aim markers, propellers and waypoints stop nothing.
  static bool passesThrough(const Collider& collider);
  static bool isGround(const Collider& collider);

  /// Names its owner as the last attacker.
  void claim(Object& victim, Reach reach) const;
  void hurt(Object& victim, float amount, Reach reach, Name message = "Damage") const;
  /// The objects of all colliders in the sphere but land and sea, once for each collider.
  static std::vector<Ref<Object>> victimsAround(Vec3 centre, float radius);
};

}  // namespace skyrend
