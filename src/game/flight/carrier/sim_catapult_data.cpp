/*
 * Registers the two values that a catapult reads from an aircraft.
 */
#include "game/flight/carrier/sim_catapult_data.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(SimCatapultData, FIELDS(launchForce, blocker_Z_dist));

}  // namespace skyrend
