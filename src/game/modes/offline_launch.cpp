/*
 * Writes the player's choices into global state and then starts or ends a single-player battle.
 * Vehicle, map and difficulty must be set before launchOffline, which loads the scene as its last
 * step.
 */
#include "game/modes/offline_launch.h"

#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/prepared_vehicle.h"

namespace skyrend {
namespace {

// Saved at once, so the choice is stored before the scene changes or the battle stops.
void orderSummary(bool wanted) {
  GlobalGameSession::displaySummaryPanel = wanted;
  GlobalGameSession::save();
}

}  // namespace

void applyChosenDifficulty(int index) {
  if (index == 0) GlobalGamePlayInterface::ApplyHardMode();
  if (index == 1) GlobalGamePlayInterface::ApplyRealisticMode();
}

void takeHangarVehicle(LoadoutPanel& loadout) {
  Global::PlayerAircraftType = enumName(GlobalGamePlayInterface::playerAircraftType);
  Global::PlayerAircraftName = GlobalGamePlayInterface::playerPrefabName;
  loadout.LoadFuelSetting();
}

void chooseBattle(const std::string& map, const std::string& mission) {
  Global::TerrainPrefabName = map;
  Global::SelectedMissionPrefabName = mission;
}

void launchOffline(OnlineMode mode, bool withSummary) {
  orderSummary(withSummary);
  GlobalGameSession::returnToCoopScene = false;
  Global::onlineMode = mode;
  Global::playOnlineMode = false;
  // Copies the mode in force now, so a difficulty applied after this call would not reach the
  // selector.
  Global::gameDifficultySelector = enumName(GlobalGamePlayInterface::gameDiffMode);
  Scene::load("MainGamePlay");
}

void leaveBattle(Object& mission, bool withSummary) {
  orderSummary(withSummary);
  mission.sendUpRequired("GameStop");
}

}  // namespace skyrend
