/*
 * Lets the player choose a co-op mission and launches it. The choice lives in currentMissionInfo:
 * enabling the panel restores it from the preferences or draws one at random, a tap on a list row
 * replaces and saves it, and onFrame shows whatever it holds. StartMission checks that the
 * mission's aircraft may be flown, then copies the mission into static settings, which carry it
 * across the scene change.
 */
#include "game/modes/online/create_mission_panel_controller.h"

#include "engine/device/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/menu_panels.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/profile/prepared_vehicle.h"
#include "game/modes/offline_launch.h"
#include "game/modes/online/mc_mission_info.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(CreateMissionPanelController,
          FIELDS(dropGameMode, missionName, missionDesc, missionImage, missionInfos,
                 currentMissionInfo),
          MESSAGES(StartMission), CALLED(LoadMissionSelected, SaveMissionSelected));
COMPONENT(roomItemMissionPanelController, FIELDS(txtText, missionInfo), MESSAGES(ItemClick));

void CreateMissionPanelController::onStart() { GlobalPilotProfile::_LoadSettings(); }

// The list is gathered before LoadMissionSelected runs, because the saved name is looked up in it.
// The search is repeated each time the panel is enabled.
void CreateMissionPanelController::onEnable() {
  missionInfos = Scene::all<MC_MissionInfo>(Search::All);
  if (Preferences::has(kSaveKey)) {
    LoadMissionSelected();
  } else if (!missionInfos.empty()) {
    currentMissionInfo = missionInfos[randomInt(0, static_cast<int>(missionInfos.size()))];
  }
}

// Refreshed every frame, so a row only has to write currentMissionInfo for the panel to follow.
void CreateMissionPanelController::onFrame() {
  if (!currentMissionInfo) return;
  if (missionName) missionName->text = currentMissionInfo->name;
  if (missionDesc) missionDesc->text = currentMissionInfo->description;
  if (missionImage) missionImage->texture = currentMissionInfo->image;
}

void CreateMissionPanelController::LoadMissionSelected() {
  const std::string saved = Preferences::getString(kSaveKey);
  // The loop runs to the end, so the last of several missions with the same name wins. If no name
  // matches, the current choice stays as it was.
  for (const Ref<MC_MissionInfo> info : missionInfos) {
    if (info->name == saved) currentMissionInfo = info;
  }
}

void CreateMissionPanelController::SaveMissionSelected() {
  if (currentMissionInfo) Preferences::setString(kSaveKey, currentMissionInfo->name);
}

void CreateMissionPanelController::StartMission() {
  if (!currentMissionInfo) return;
  const MC_MissionInfo& mission = *currentMissionInfo;
  const StoreAircraft& code = mission.main_player_equipment;
  // An aircraft that costs neither gold nor XP may be flown without a purchase. With 0 gold and
  // 500 XP it is priced, so an unpurchased one stops the launch.
  const bool priced = AircraftLockUnlock::GetItemPrice_Gold(code) > 0 ||
                      AircraftLockUnlock::GetItemPrice_XP(code) > 0;
  if (!AircraftLockUnlock::Is_Item_Purchased(code) && priced) {
    MessageBoxCaller::notice(object(),
                             "You need to own: " + AircraftLockUnlock::GetPlayerDisplayName(code) +
                                 " to be able to play this mission!");
    return;
  }
  // Disconnecting comes after the ownership check, so a refused launch leaves the connection as it
  // was.
  Realtime::disconnect();
  const int difficulty = dropGameMode ? dropGameMode->value : 0;
  // Any value other than 0 or 1 keeps the mode set earlier; a panel without a dropdown counts as
  // 0.
  if (difficulty == 1) GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Realistic;
  if (difficulty == 0) GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  applyChosenDifficulty(difficulty);

  Global::onlineMode = OnlineMode::Campaign;
  Global::playOnlineMode = true;
  Global::SelectedMissionPrefabName = mission.mission_name;
  Global::TerrainPrefabName = enumName(mission.map);
  Global::PlayerAircraftType = enumName(mission.player_type);
  Global::PlayerAircraftName = AircraftLockUnlock::GetPlayerPrefabName(code);
  Global::playerSide = mission.player_team_id;
  Global::loadoutConfigID = mission.player_loadout_id;
  ForcedEngineUpgrade::_upgradeIndex = mission.player_engine_id;
  // Takes its name from gameDiffMode, so it must follow the choice of mode above.
  Global::gameDifficultySelector = enumName(GlobalGamePlayInterface::gameDiffMode);

  PreparedVehicle::strAircraftDisplayPrefabName =
      AircraftLockUnlock::GetPlayerDisplayPathString(code);
  PreparedVehicle::bypass_loadout_manager = true;
  PreparedVehicle::vehicleCode = code;
  // The mission's own time of day, over what the difficulty's preset chose.
  GlobalDifficulty::startHour = static_cast<float>(mission.start_hour);
  GlobalDifficulty::startMin = static_cast<float>(mission.start_min);
  GlobalGameSession::returnToCoopScene = true;
  logInfo("Loading MainGamePlay scene.........");
  // Loaded last, once all the settings above are in place.
  Scene::load("MainGamePlay");
}

void roomItemMissionPanelController::ItemClick() {
  if (!missionInfo) return;
  if (const Ref<CreateMissionPanelController> panel =
          Scene::first<CreateMissionPanelController>()) {
    // Saved on the tap, not at the start, so the choice is remembered even if the mission is never
    // launched.
    panel->currentMissionInfo = missionInfo;
    panel->SaveMissionSelected();
  }
  if (const Ref<MissionList> list = Scene::first<MissionList>()) {
    list->object().setActive(false);
  }
}

}  // namespace skyrend
