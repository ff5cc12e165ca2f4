#pragma once

#include "engine/core.h"

namespace skyrend {

/// What a template of a vehicle is for.
enum class VehicleRole {
  Player,    ///< driven on this device
  Observer,  ///< another player's vehicle, moved by the network
  Ai,        ///< driven by the computer
  Display,   ///< stands in the hangar: the model alone
};

/// Defines the templates that the vehicle's sheet names. Call from RESOURCES(...).
void defineVehicleTemplates(const std::string& code,
                            const std::function<void(VehicleRole, Object& root)>& build);

}  // namespace skyrend
