/*
 * Registers a component that holds data and does nothing itself.
 */
#include "game/ai/ai_bombardier.h"

namespace skyrend {

COMPONENT(AI_Bombardier, FIELDS(myTarget, distToDrop, targetDist2D));

}  // namespace skyrend
