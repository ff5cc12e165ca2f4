#pragma once

#include "game/combat/weapon.h"

namespace skyrend {

/// One entry of the weapon list that fires several gun sets together.
class AllGunForwarder final : public Weapon {
 public:
  std::vector<Ref<Object>> weapons;  ///< each carries a gun set

  void Trigger();
  void TriggerCannon() { Trigger(); }
  void ReplyWithDesc();

 private:
  void beginBurst();
};

}  // namespace skyrend
