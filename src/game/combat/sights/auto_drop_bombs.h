#pragma once

#include "engine/core.h"

namespace skyrend {

class WeaponsManager;

/// Holds the fire button for the telescope sight, which so releases a stick of bombs.
class AutoDropBombs final : public Component {
 public:
  float dropAllButtonHold_time = 15;  ///< s
  std::vector<Ref<WeaponsManager>> weaponMans;

  /// 0 is a short stick, 1 a long one, 2 the whole load.
  Routine AutoBombDrop_Action(int mode);

 private:
  void onDisable() override;
};

}  // namespace skyrend
