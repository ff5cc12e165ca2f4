/*
 * Registers a component that holds two references and does nothing itself.
 */
#include "game/ai/ai_gunner.h"

namespace skyrend {

COMPONENT(AIGunner, FIELDS(tGun, myTarget));

}  // namespace skyrend
