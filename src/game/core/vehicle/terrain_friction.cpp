/*
 * Registers the map's ground friction component, with its factor as a field.
 */
#include "game/core/vehicle/terrain_friction.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(TerrainPhysicsFriction, FIELDS(terrainPhysicsFrictionFactor));

}  // namespace skyrend
