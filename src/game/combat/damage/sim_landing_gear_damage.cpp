/*
 * Switches off the object that the touching collider's AutoChild marker points to, if the body is
 * too fast: at 65 m/s the leg holds, at 66 it goes.
 */
#include "game/combat/damage/sim_landing_gear_damage.h"

#include "engine/physics/physics.h"
#include "game/core/behaviours/transforms.h"

namespace skyrend {

COMPONENT(SimLandingGearDamage, FIELDS(maxBreakSpeed));

void SimLandingGearDamage::onCollisionEnter(const Collision& collision) {
  const Ref<AutoChild> marker = collision.own.get<AutoChild>();
  if (marker && marker->targetParent && get<Body>()->speed() > maxBreakSpeed) {
    marker->targetParent->setActive(false);
  }
}

}  // namespace skyrend
