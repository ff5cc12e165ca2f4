#pragma once

#include "builders/maps/geography.h"

namespace skyrend {

/// Adds a marked runway, a taxiway, an apron that is its side's service area, buildings and lights.
void addAirfield(Object& map, const AirfieldSite& site, bool snow);

}  // namespace skyrend
