#pragma once

#include "engine/core.h"

namespace skyrend {

/// Puts the HUD's white reticle where the guns point, except in the Realistic difficulty.
class GunsightController final : public Component {
 public:
  Ref<Object> tGunAim;  ///< a point ahead of the guns

  void ActiveGunsight();

 private:
  void onStart() override { ActiveGunsight(); }
};

}  // namespace skyrend
