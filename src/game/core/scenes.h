#pragma once

#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace skyrend {

/// The hangar and the loadout panel serve both in the menu and in a battle.
inline bool inMenuScene() { return contains(toLower(Scene::name()), "mainui"); }
inline bool inBattleScene() { return toLower(Scene::name()) == "maingameplay"; }

}  // namespace skyrend
