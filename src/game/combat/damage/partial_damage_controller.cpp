/*
 * Tracks the health of one part as its unit is hit. An observer copy only relays the hit to the
 * owner; elsewhere the part takes the loss itself. Hits from other devices arrive as a name
 * followed by REMOTE_PartialDamage, and run through the same Damage.
 */
#include "game/combat/damage/partial_damage_controller.h"

#include "game/combat/damage/sim_damagable_part.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(PartialDamageController,
          FIELDS(isRemote, myHealthPercentage, simDamage, damagableObjects),
          MESSAGES(Damage, PartialDamage_SetName, REMOTE_PartialDamage, SetStateSyncRemoteRef,
                   SetSyncDamageRef, RePair),
          UNSENT(REMOTE_PartialHealth));

Ref<Object> PartialDamageController::unit() const {
  return simDamage ? &simDamage->object() : nullptr;
}

void PartialDamageController::Damage(Vec2 hit) {
  if (!isHarmful(hit)) return;
  if (isRemote) {
    if (ownerRelay_) ownerRelay_->send("PartialDamage", object().name(), hit);
    return;
  }
  tellHealth();
  if (simDamage) {
    // The unit hears the hit after its parts. The part loses what the unit has lost since the last
    // hit on any part.
    const float after = (simDamage->health - hit.x) * 100 / simDamage->health_total;
    // With the unit at 1000 of 1000, a hit of 100 gives 90, so this part loses 10. Another part
    // that gets the same hit finds 90 already stored and loses nothing.
    myHealthPercentage -= std::exchange(simDamage->prev_health_percent, after) - after;
  }
  if (aiRelay_ && !replaying_ && !Realtime::isMaster()) {
    aiRelay_->send("PartialDamage", object().name(), hit);
  }
}

void PartialDamageController::REMOTE_PartialDamage(Vec2 hit) {
  if (!addressed_) return;
  // Holds only while the message travels up, to stop Damage from relaying the hit again.
  replaying_ = true;
  sendUp("Damage", hit);
  replaying_ = false;
}

void PartialDamageController::REMOTE_PartialHealth(float percent) {
  if (addressed_) myHealthPercentage = percent;
}

void PartialDamageController::RePair() {
  myHealthPercentage = 100;
  tellHealth();
}

void PartialDamageController::tellHealth() const {
  for (const Ref<Object> listener : damagableObjects) {
    if (listener) listener->send("UpdateHealth", myHealthPercentage);
  }
}

}  // namespace skyrend
