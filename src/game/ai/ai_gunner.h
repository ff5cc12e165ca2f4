#pragma once

#include "engine/core.h"

namespace skyrend {

/// The computer gunner of one gun.
class AIGunner final : public Component {
 public:
  Ref<Object> tGun;  ///< turns, and receives "FireWithTarget"
  Ref<Object> myTarget;
};

}  // namespace skyrend
