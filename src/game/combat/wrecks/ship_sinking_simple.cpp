/*
 * Once the watched part has no health left, the ship moves down and turns a little each frame. The
 * first such frame also starts the removal timer and broadcasts VehicleDestroyed.
 */
#include "game/combat/wrecks/ship_sinking_simple.h"

#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/behaviours/lifetimes.h"

namespace skyrend {

COMPONENT(ShipSinkingSimple, FIELDS(shinkingSpeed, rotateSpeed, simDamage, isSetAct));

void ShipSinkingSimple::onFrame() {
  constexpr float kSinkingTime = 120;  // s
  if (simDamage->health > 0) return;
  if (!std::exchange(isSetAct, true)) {
    object().getOrAdd<TimedDestroy>().ApplyTime(kSinkingTime);
    broadcast("VehicleDestroyed", false);
  }
  // At the default 0.5 m/s it is 60 m down after the 120 s.
  object().setPosition(object().position() - kUp * (shinkingSpeed * Clock::delta()));
  object().rotate(Vec3{randomRange(0, 1), 0, randomRange(0, 1)} * (rotateSpeed * Clock::delta()));
}

}  // namespace skyrend
