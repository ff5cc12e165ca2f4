#pragma once

#include "engine/core.h"

namespace skyrend {

class SimDamagablePart;

/// The vehicle itself, without the proxy through which a battle makes it.
Template computerVehicle(std::string_view code);

/// The computer's aircraft of that sheet, with no brain: its autopilot holds the height, the
/// heading and the speed with which it starts.
Object& launchDrone(std::string_view code, Vec3 position, float heading, float speed);

/// The computer's vehicle of that sheet, on the land or the sea below the position.
Object& placeUnit(std::string_view code, Vec3 above, float heading = 0);

SimDamagablePart& unitOf(const Object& vehicle);

}  // namespace skyrend
