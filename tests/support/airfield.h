#pragma once

#include "engine/core.h"

namespace skyrend {

/// The least scene in which aircraft fly: endless paved ground at sea level, and the job systems
/// that turn the engines. Autopilots do not engage by themselves in it.
void openAirfield();

/// The player's aircraft of that sheet, heading along z: parked, or above 50 m under way.
Object& spawnAircraft(std::string_view code, Vec3 place = {0, 5, 0});

}  // namespace skyrend
