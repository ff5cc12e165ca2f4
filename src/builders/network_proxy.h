#pragma once

#include "builders/vehicle_role.h"
#include "game/core/kinds.h"

namespace skyrend {

class AIManagerNET;

/// Defines the template that the session instantiates for a player of this vehicle. Call from
/// RESOURCES(...); `type` picks the rule by which copies move.
void defineNetworkProxy(const std::string& code, AircraftType type);

/// Where the full vehicle lies that the AI proxy at this path builds.
std::string aiActorPath(std::string_view proxyPath);
/// Call from RESOURCES(...).
void defineAiProxy(const std::string& path);
/// Makes the root a computer-controlled unit's proxy; it still needs its actor.
AIManagerNET& addAiProxy(Object& root);

/// Lets the root of a player's vehicle, or of its copy, talk to its proxy. Call it after the damage
/// model has been added.
void addStateSync(Object& root, VehicleRole role);

}  // namespace skyrend
