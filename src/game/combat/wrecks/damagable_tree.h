#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// A tree that falls when it is rammed or shot.
class DamagableTree final : public Component, public CollisionListener {
 public:
  float health = 50;
  Ref<Object> tCG;  ///< marks its centre of mass
  bool isDestroyed = false;

  void Damage(Vec2 hit);

 private:
  void onCollisionEnter(const Collision& collision) override;
  void RemoveCollision();
  void fall();
};

}  // namespace skyrend
