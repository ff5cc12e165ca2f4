#pragma once

#include "engine/core.h"

namespace skyrend {

class SimDamagablePart;

/// Lets a ship without health go down, listing, and removes it.
class ShipSinkingSimple final : public Component {
 public:
  float shinkingSpeed = 0.5f;  ///< m/s
  float rotateSpeed = 0.5f;    ///< degrees a second, at most
  Ref<SimDamagablePart> simDamage;
  bool isSetAct = false;  ///< it has begun to sink

 private:
  void onFrame() override;
};

}  // namespace skyrend
