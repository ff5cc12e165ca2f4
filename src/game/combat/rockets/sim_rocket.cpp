/*
 * Moves a rocket by its own arithmetic, without forces, and bursts it at the first contact after
 * arming that is not passed through.
 */
#include "game/combat/rockets/sim_rocket.h"

#include "game/combat/effects.h"
#include "game/core/layers.h"

namespace skyrend {

COMPONENT(SimRocket, BASE(Munition), FIELDS(explosion, myTarget, damageRadius, speed, startSPD),
          MESSAGES(SetSide, SetStartSpeed, SetTarget));

SimRocket::SimRocket() {
  mySide = kAllies;
  damage = 32;
}

void SimRocket::onStep() { object().translate(kForward * ((speed + startSPD) * Clock::kStep)); }

void SimRocket::onTriggerEnter(Collider& other) {
  constexpr double kArmingTime = 0.5;  // s
  // A contact on leaving counts too, so a collider entered before arming can still set it off.
  if (object().doomed() || Clock::precise() - startTime_ <= kArmingTime) return;
  if (passesThrough(other)) return;
  for (const Ref<Object> victim : victimsAround(object().position(), damageRadius)) {
    claim(*victim, Reach::AlsoBelow);
    // An object with three colliders in range gets 32 three times, 96 in all.
    hurt(*victim, damage, Reach::Upwards);
  }
  placeEffect(explosion, object().position());
  object().destroy();
}

}  // namespace skyrend
