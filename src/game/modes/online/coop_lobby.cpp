/*
 * Lists the co-op rooms that can be joined and prepares the player for the chosen one.
 * MissionPanelController connects, and each room list that arrives replaces all rows; a row's fill
 * reads the room's name and properties. btnJoin copies that row into global state, drops the lobby
 * connection and loads the battle scene, handing over the room's name in join_room_name.
 */
#include "game/modes/online/coop_lobby.h"

#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/prepared_vehicle.h"
#include "game/modes/online/mc_mission_info.h"
#include "game/net/session/game_manager.h"
#include "game/net/session/game_manager_net_survival.h"
#include "game/net/session/global_game_play_region_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr int kRealistic = 2;  // the difficulty number of Realistic rooms

// A room may lack a property; it then reads as 0 here and as empty text below.
int intProperty(const Room& room, std::string_view key) {
  return property<int>(room.properties, key).value_or(0);
}

std::string textProperty(const Room& room, std::string_view key) {
  return property<std::string>(room.properties, key).value_or("");
}

/// A priced vehicle must be owned.
bool mayFly(const StoreAircraft& code, Object& asker) {
  // One price above zero is enough to make a vehicle priced. Vehicles without a price pass
  // unowned; a refusal is explained to the player in a notice.
  const bool priced = AircraftLockUnlock::GetItemPrice_Gold(code) > 0 ||
                      AircraftLockUnlock::GetItemPrice_XP(code) > 0;
  if (AircraftLockUnlock::Is_Item_Purchased(code) || !priced) return true;
  MessageBoxCaller::notice(asker,
                           "You need to own: " + AircraftLockUnlock::GetPlayerDisplayName(code) +
                               " to be able to play this mission!");
  return false;
}

}  // namespace

COMPONENT(MC_MissionInfo,
          FIELDS(name, description, image, map, mission_name, main_player_equipment, player_type,
                 player_team_id, player_engine_id, player_loadout_id, start_hour, start_min));
COMPONENT(MC_RoomItemPanelController,
          FIELDS(txtMapName, txtDesc, txtAuth, itemCode, playerPrefabName, playerType, playerSide,
                 playerLoadout, playerEngineID, playerSkin, gameDiff),
          MESSAGES(btnJoin));
COMPONENT(MissionPanelController, FIELDS(gameVersion, roomListPanel, roomItem),
          MESSAGES(OnReceivedRoomListUpdate, QuitScene));

bool MC_RoomItemPanelController::fill(const Room& room) {
  // The code is the host's word: it must name a vehicle of the catalogue before anything uses it.
  const std::string code = textProperty(room, "joiner_equipment");
  // Returning before the first assignment leaves the row as it was; the caller then destroys it.
  if (!AircraftLockUnlock::find(code)) return false;
  // The room's name carries data: "Host~2" gives the author "Host" and difficulty 2. Without a
  // second field, or with one that is no number, the difficulty is 0.
  const std::vector<std::string> fields = split(room.name, '~');
  myRoom = room;
  itemCode = code;
  playerPrefabName = AircraftLockUnlock::GetPlayerPrefabName(code);
  playerType = textProperty(room, "joiner_type");
  playerSide = intProperty(room, "joiner_team_id");
  playerLoadout = intProperty(room, "joiner_loadout_id");
  playerSkin = intProperty(room, "joiner_misc_upgrade");
  playerEngineID = intProperty(room, "joiner_engine_upgrade");
  gameDiff = fields.size() > 1 ? parseInt(fields[1]).value_or(0) : 0;
  if (txtMapName) txtMapName->text = textProperty(room, "map_desc");
  if (txtDesc) txtDesc->text = textProperty(room, "room_desc");
  if (txtAuth) txtAuth->text = fields.empty() ? "" : fields[0];
  return true;
}

void MC_RoomItemPanelController::btnJoin() {
  // Comes first, so that a refusal leaves the lobby connected and the global state as it was.
  if (!mayFly(itemCode, object())) return;
  Realtime::disconnect();
  Global::playOnlineMode = true;
  Global::playerSide = playerSide;
  Global::onlineMode = OnlineMode::Campaign;
  Global::loadoutConfigID = playerLoadout;
  Global::PlayerAircraftName = playerPrefabName;
  Global::PlayerAircraftType = playerType;
  Global::SelectedMissionPrefabName = "MasterMission";

  // The host's rules, and not those of the joiner's last battle.
  const bool realistic = gameDiff == kRealistic;
  // Only 2 means Realistic; a missing or different number falls back to Hard.
  GlobalGamePlayInterface::gameDiffMode = realistic ? GameDiffMode::Realistic : GameDiffMode::Hard;
  if (realistic) {
    GlobalGamePlayInterface::ApplyRealisticMode();
  } else {
    GlobalGamePlayInterface::ApplyHardMode();
  }
  // Taken after the mode is set, so the selector agrees with the rules applied above.
  Global::gameDifficultySelector = enumName(GlobalGamePlayInterface::gameDiffMode);

  GameManagerNETSurvival::join_room_name = myRoom.name;
  PreparedVehicle::strAircraftDisplayPrefabName =
      AircraftLockUnlock::GetPlayerDisplayPathString(itemCode);
  PreparedVehicle::bypass_loadout_manager = true;
  PreparedVehicle::vehicleCode = itemCode;
  ForcedEngineUpgrade::_upgradeIndex = playerEngineID;

  GlobalDifficulty::startHour = 0;
  GlobalDifficulty::startMin = 0;
  GlobalGameSession::displaySummaryPanel = true;
  GlobalGameSession::save();
  GlobalGameSession::returnToCoopScene = true;
  Scene::load("MainGamePlay");
}

void MissionPanelController::onStart() {
  Global::onlineMode = OnlineMode::Campaign;
  // Co-op players meet whatever the map and the difficulty.
  gameVersion = Global::composeGameVersion("", "");
  // Name and id are set before connect, so that they are in place when the connection opens.
  Realtime::localPlayer().name = GameManager::onlineName();
  Realtime::settings().userId = GameManager::newUserId();
  Realtime::connect(GlobalGamePlayRegionController::selected_region_code, gameVersion);
}

void MissionPanelController::OnReceivedRoomListUpdate() {
  // Rows are rebuilt from nothing at each update, so a room that has closed or filled up drops
  // out.
  for (const Ref<MC_RoomItemPanelController> row : roomList) {
    if (row) row->object().destroy();
  }
  roomList.clear();
  if (!roomItem || !roomListPanel) return;
  for (const Room& room : Realtime::roomList()) {
    // A room with 4 of 4 players is passed over; with 3 of 4 it can get a row.
    if (!room.open || room.playerCount >= room.maxPlayers) continue;
    Object& made = roomItem->object().clone(roomListPanel.get());
    const Ref<MC_RoomItemPanelController> row = made.get<MC_RoomItemPanelController>();
    // The clone is still inactive here, so a room that cannot be joined never shows.
    if (!row->fill(room)) {
      made.destroy();
      continue;
    }
    made.setLocalScale({1, 1, 1});
    made.setLocalRotation({});
    made.setActive(true);
    // Only rows that stay are remembered, and the next update destroys exactly these.
    roomList.push_back(row);
  }
}

void MissionPanelController::QuitScene() {
  Realtime::disconnect();
  Scene::load("MainUI");
}

}  // namespace skyrend
