#include "game/modes/mission_loader.h"

#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/prepared_vehicle.h"
#include "game/core/startup/loading_panel_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(MissionLoader,
          FIELDS(missionPrefabPath, terrainName, defaultMissionName, restrictAirpower,
                 side_1_Country, side_1_Countries, side_2_Country, side_2_Countries),
          MESSAGES(StartLoadMission, SlowStart));

void MissionLoader::onStart() {
  HangarRestriction::restrictAirpower = restrictAirpower;
  if (playingEasy() || Realtime::offline()) return;
  if (Global::playerSide != kAllies && Global::playerSide != kAxis) return;

  // The chosen flag must be one that fights on the player's side here.
  const bool allied = Global::playerSide == kAllies;
  const GameCountry leader = allied ? side_1_Country : side_2_Country;
  const auto flag =
      enumNamed<GameCountry>(toUpper(Preferences::getString(GlobalKey::selectedCountry)));
  if (flag == leader || std::ranges::count(allied ? side_1_Countries : side_2_Countries, flag) > 0)
    return;
  Preferences::setString(GlobalKey::selectedCountry, enumName(leader));
}

void MissionLoader::StartLoadMission() {
  std::string& name = Global::SelectedMissionPrefabName;
  if (name == "default") name = defaultMissionName;
  if (name == "MasterMission") {
    name = property<std::string>(Realtime::roomProperties(), "MissionName").value_or("");
  }
  logInfo("Try to load: {}{}", missionPrefabPath, name);

  // The name may be a peer's word. It is looked up among the missions, and never opened as a path.
  const Template mission = Template::find(missionPrefabPath + name);
  if (!mission) {
    logWarning("there is no mission \"{}\"", name);
    LoadingPanelController::detailLoadingText = "The mission could not be loaded";
    GlobalGameSession::displaySummaryPanel = false;
    sendUp("GameStop");
    return;
  }
  mission.instantiate(&object());
  // Behind the loading panel, so that the first shots of the battle read no files.
  makeTemplatesNamedBy({&object()});
  callAfter("SlowStart", 3);
}

}  // namespace skyrend
