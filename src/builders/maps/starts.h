#pragma once

#include "builders/maps/geography.h"

namespace skyrend {

/// Adds the spawn locations with their spots, and under the child "DefaultStarts" the spots that
/// serve while no location is chosen: in the air for Arcade, otherwise on the side's first runway.
/// A mission with starts of its own hides that child.
void addStarts(Object& map, const Geography& geography);
/// Makes a carrier's "DeckSpot" a location for aircraft with hooks. It sails with the ship.
void addDeckStart(Object& deckSpot, int side);

}  // namespace skyrend
