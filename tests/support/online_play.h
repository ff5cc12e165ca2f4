#pragma once

#include "support/newcomer.h"
#include "support/online_world.h"

namespace skyrend {

/// This process's own game plays on that server, as the player of that callsign.
void playOn(const ServerProcess& server, const std::string& callsign);

/// Plays on in this process until the condition holds; false if the seconds ran out.
bool playUntil(Newcomer& game, const std::function<bool()>& done, float seconds);

/// From the menu to a new room of a Historical battle over that map, in the air or on its runway;
/// with a vehicle code, in that vehicle, chosen first in the hangar.
void hostHistoricalRoom(Newcomer& game, const std::string& map, const std::string& vehicle = "");

/// From the menu to the co-op lobby, hosting the Midway patrol; returns once the battle is loading.
void hostTheMidwayPatrol(Newcomer& game);

/// A driver script from the first start of the game into the co-op mission that the lobby lists
/// over Midway, until its loading panel has gone.
std::string toTheMidwayPatrol();

}  // namespace skyrend
