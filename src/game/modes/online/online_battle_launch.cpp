// The instance side of GlobalGamePlayInterface: the menus' launch of an online battle.

#include "engine/audio/audio.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profanity_filter.h"
#include "game/core/profile/callsign_characters.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/profile/prepared_vehicle.h"
#include "game/core/profile/vehicle_record.h"
#include "game/core/show.h"
#include "game/world/terrain/terrain_lib.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kDisconnectWait = 2;  // s, twice, for a lobby connection to wind down
// The terrainID that StartGamePlayScene takes as a request for a random map.
constexpr const char* kRandomTerrain = "None";

// StartGamePlay runs this before, between and after its two waits, so nine disconnects are spread
// over about 4 s.
void disconnectThrice() {
  for (int i = 0; i < 3; ++i) Realtime::disconnect();
}

}  // namespace

COMPONENT(GlobalGamePlayInterface,
          FIELDS(chatHandler, loadingPanel, loadingPanelCounter, loadoutPanelManager),
          MESSAGES(SetDifficulty, SetMissionPrefabName, StartGamePlayScene, StartGamePlay,
                   MsgBoxOKButton_clicked));

void GlobalGamePlayInterface::onStart() {
  Audio::setPaused(false);
  show(loadingPanelCounter, false);
}

// Picks a map for a random battle, or nothing when no list fits or none of its maps is present. A
// non-empty TerrainID_str_dev goes before the tiers, and a tank's ground-start list goes before
// both. An aircraft of tier 1 with an empty TerrainID_str_dev draws from TerrainID_str_tier_1.
std::optional<std::string> GlobalGamePlayInterface::randomTerrain() {
  const TerrainLib::Names* names = &TerrainLib::TerrainID_str_dev;
  if (names->empty()) {
    const std::array tiers{&TerrainLib::TerrainID_str_tier_0, &TerrainLib::TerrainID_str_tier_1,
                           &TerrainLib::TerrainID_str_tier_2};
    const int tier = Global::PlayerAircraftTierLevel;
    // A tier outside 0 to 2 leaves no list, which the null check below turns into no pick.
    names = tier >= 0 && tier < 3 ? tiers[static_cast<std::size_t>(tier)] : nullptr;
  }
  // This must stay ahead of the null check: a tank whose tier has no list still gets one here.
  if (playerAircraftType == AircraftType::tank) names = &TerrainLib::TerrainID_str_GroundStart;
  if (!names) return std::nullopt;
  // The catalogue names maps that this build may not have.
  TerrainLib::Names built;
  std::ranges::copy_if(*names, std::back_inserter(built),
                       [](const std::string& name) { return ContentFiles::has("maps/" + name); });
  if (built.empty()) return std::nullopt;
  // The upper bound is not drawn: four maps give an index of 0 to 3. An empty list has already
  // returned.
  return built[static_cast<std::size_t>(randomInt(0, static_cast<int>(built.size())))];
}

// Checks the callsign first, then the map, and writes the globals only when nothing refuses. Each
// refusal ends the launch with a message box and leaves loadingPanelCounter showing until
// MsgBoxOKButton_clicked hides it.
void GlobalGamePlayInterface::StartGamePlayScene(const std::string& terrainID) {
  show(loadingPanelCounter, true);
  const Ref<VehicleRecord> shown = Scene::first<VehicleRecord>();
  // The other players see the callsign in the room's name and its messages.
  const std::string& callsign = GlobalPilotProfile::profileCallsign;
  if (CallsignCharacters::CheckForIllegalCharacter(callsign)) {
    return MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                                 "Callsign cannot have following characters:\n ` ~ ! ^ * - | \\ : "
                                 "; \" ' , . ? /\nPlease change your callsign to something else.");
  }
  if (CallsignCharacters::CheckForRepeatedSpecialCharacter(callsign)) {
    return MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                                 "Callsign cannot have repeated special characters.\nPlease change "
                                 "your callsign to something else.");
  }
  if (ProfanityFilter::containsProhibitedWord(callsign)) {
    return MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                                 "Your callsign violate the game policy.\nPlease change your "
                                 "callsign to something else.");
  }
  // Without a vehicle on display the list stays empty and is not consulted. With one, an empty
  // list refuses each map chosen by name.
  const std::vector<std::string> compatible =
      shown ? shown->terrainsAllowed() : std::vector<std::string>{};

  const auto refuseTerrain = [&] {
    MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                          "Selected item is not available for this map.\nPlease select a different "
                          "item.",
                          colors::kRed);
  };
  if (terrainID == kRandomTerrain) {
    const std::optional<std::string> picked = randomTerrain();
    if (!picked) return refuseTerrain();
    diff_level = 0;  // a random battle is always an Easy one
    Global::TerrainPrefabName = *picked;
    Global::SelectedMissionPrefabName = "default";
  } else {
    if (shown && std::ranges::find(compatible, terrainID) == compatible.end()) {
      return refuseTerrain();
    }
    Global::TerrainPrefabName = terrainID;
  }
  // The hangar's vehicle goes only once the battle is on: a refusal leaves it on display.
  if (shown) shown->object().destroy();
  // diff_level arrives as StartGamePlay's mode: 0 is Easy, 1 Hard and 2 Realistic.
  broadcast("StartGamePlay", diff_level);
}

// A coroutine: each co_await gives control back for 2 s, so the panel stays up about 4 s before
// the battle's settings are written.
Routine GlobalGamePlayInterface::StartGamePlay(int mode) {
  show(loadingPanelCounter, true);
  PreparedVehicle::bypass_loadout_manager = false;
  disconnectThrice();
  if (object().parent()) object().parent()->broadcast("StopAllNetWorkStatsQuery");
  co_await seconds(kDisconnectWait);
  disconnectThrice();
  co_await seconds(kDisconnectWait);
  disconnectThrice();
  DisableCameraMovement::disableCameraMovement = true;

  // Easy battles skip the fuel setting. A mode outside 0 to 2 applies no difficulty, and
  // gameDiffMode then keeps what it held.
  if ((mode == 1 || mode == 2) && loadoutPanelManager) loadoutPanelManager->LoadFuelSetting();
  if (mode == 2) ApplyRealisticMode();
  if (mode == 1) ApplyHardMode();
  if (mode == 0) ApplyEasyMode();

  GlobalGameSession::displaySummaryPanel = true;
  GlobalGameSession::save();
  GlobalGameSession::returnToCoopScene = false;
  Global::PlayerAircraftType = enumName(playerAircraftType);
  Global::PlayerAircraftName = playerPrefabName;
  Global::onlineMode = OnlineMode::Survival;
  Global::playOnlineMode = true;
  // Read after the Apply call above, so that a difficulty set there is the one handed to the
  // battle.
  Global::gameDifficultySelector = enumName(gameDiffMode);
  logInfo("Loading MainGamePlay scene.........");
  // Comes last, because the scene should find the globals and the session already written.
  Scene::load("MainGamePlay");
}

// The launch's own panel too, which would otherwise stay in front of the menu for good.
void GlobalGamePlayInterface::MsgBoxOKButton_clicked() {
  show(loadingPanel, false);
  show(loadingPanelCounter, false);
}

}  // namespace skyrend
