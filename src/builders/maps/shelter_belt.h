#pragma once

#include "builders/maps/drawing/scenery.h"

namespace skyrend {

/// A row of trees behind an airfield's huts. Unlike those of the woods, which are only drawn, they
/// stand in the way, and fall when they are rammed or shot.
void addShelterBelt(Object& map, const AirfieldSite& site, const SceneryKit& trees);

}  // namespace skyrend
