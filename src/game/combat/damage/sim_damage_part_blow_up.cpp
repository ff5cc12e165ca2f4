/*
 * Gives a vehicle one of three ends, each latched by its own flag: Destroyed swaps it for a ruin,
 * StruckWater removes it with a splash, and Explode leaves it in place, burning. At creation it
 * also broadcasts the body that other components receive through SetRigidbodyRef.
 */
#include "game/combat/damage/sim_damage_part_blow_up.h"

#include "engine/physics/body.h"
#include "game/combat/effects.h"
#include "game/core/layers.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(SimDamagePartBlowUp,
          FIELDS(ruin, explosion, waterSplash, fires, objectsToHide, isDestroyed, isExplode,
                 isStruckWater),
          MESSAGES(Destroyed, StruckWater, Explode));

void SimDamagePartBlowUp::onCreate() {
  if (const Ref<Body> body = get<Body>()) broadcast("SetRigidbodyRef", body);
}

void SimDamagePartBlowUp::Destroyed() {
  if (std::exchange(isDestroyed, true)) return;
  object().setLayer(layers::kDefault);
  // A vehicle that has struck water has had its splash, so no explosion is added.
  if (!isStruckWater) placeEffect(explosion, object().position());
  if (!ruin) return;
  const Ref<Body> wreck = ruin.instantiate(object().position(), object().rotation()).get<Body>();
  // The ruin takes over speed and spin before the vehicle goes, so it continues the same motion.
  if (const Ref<Body> body = get<Body>(); body && wreck) {
    wreck->velocity = body->velocity;
    wreck->angularVelocity = body->angularVelocity;
  }
  object().destroy();
}

void SimDamagePartBlowUp::StruckWater() {
  if (std::exchange(isStruckWater, true)) return;
  placeEffect(waterSplash, object().position());
  object().destroy();
}

void SimDamagePartBlowUp::Explode() {
  if (std::exchange(isExplode, true)) return;
  object().setLayer(layers::kDefault);
  placeEffect(explosion, object().position());
  attachEffects(fires, object());
  show(objectsToHide, false);
}

}  // namespace skyrend
