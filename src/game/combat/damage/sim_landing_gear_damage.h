#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// Tears off the gear legs that touch anything at too high a speed.
class SimLandingGearDamage final : public Component, public CollisionListener {
 public:
  float maxBreakSpeed = 65;  ///< m/s

 private:
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace skyrend
