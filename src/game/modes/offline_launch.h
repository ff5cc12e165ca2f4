#pragma once

// The steps that the launchers of the single-player modes share.

#include "engine/core.h"
#include "game/core/kinds.h"

namespace skyrend {

class LoadoutPanel;

/// By a drop-down's index: 0 is Historical, 1 Realistic. Any other leaves the rules as they are.
void applyChosenDifficulty(int index);

/// Makes the hangar's vehicle, with its saved fuel load, that of the battle.
void takeHangarVehicle(LoadoutPanel& loadout);

void chooseBattle(const std::string& map, const std::string& mission);

/// Loads the battle that has been chosen.
void launchOffline(OnlineMode mode, bool withSummary);

/// Ends the battle that the mission lies in.
void leaveBattle(Object& mission, bool withSummary);

}  // namespace skyrend
