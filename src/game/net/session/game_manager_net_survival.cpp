/*
 * Takes the player from the list of rooms to a spawned vehicle. A room list leads to a quick
 * match, a co-op room or the room browser. Joining settles the side, publishes the map if this
 * player made the room, and asks for the terrain. Spawning then looks for a spot by name and
 * broadcasts "ClearedToSpawn", on which GameManager makes the proxy. The room's "SpawnIndex" is
 * shared by the players and moves on with each spawn, while roomRequested keeps a second request
 * from overtaking the first.
 */
#include "game/net/session/game_manager_net_survival.h"

#include "engine/audio/audio.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/core/battle_spawns.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/core/startup/loading_panel_controller.h"
#include "game/core/tagged.h"
#include "game/net/session/game_manager.h"
#include "game/net/session/lobby.h"
#include "game/net/session/room_select_panel_controller.h"
#include "game/net/spawn/spawn_panel_controller.h"
#include "game/world/terrain/terrain_button_manager.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr int kCoopRoomSize = 16;

bool isHardOrRealistic() {
  return GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Hard ||
         GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Realistic;
}

// Counts the other players and leaves out those who have not published a side yet. Two Allies and
// one Axis give a lead of 1, so the answer is Axis; a tie or an empty room gives Allies.
int sideWithFewerPlayers() {
  int alliedLead = 0;
  for (const Ref<Player> other : Realtime::otherPlayers()) {
    if (!other->properties.contains("mySide")) continue;
    alliedLead += property<int>(other->properties, "mySide") == kAllies ? 1 : -1;
  }
  return alliedLead > 0 ? kAxis : kAllies;
}

// Empty outside a room or before the first spawn has stored an index; callers then fall back on
// mySpawnSpotID.
std::optional<int> roomSpawnIndex() {
  return Realtime::inRoom() ? property<int>(Realtime::roomProperties(), "SpawnIndex")
                            : std::nullopt;
}

/// Such as "airstart_side_1_hard_land_fighter".
std::string spawnSpotName() {
  // Realistic has no spots of its own and uses those named for hard.
  const std::string difficulty =
      replaced(toLower(enumName(GlobalGamePlayInterface::gameDiffMode)), "realistic", "hard");
  return fmt::format("{}side_{}_{}_{}", toLower(SpawnPanelController::spawnLocation_prefix),
                     Global::playerSide, difficulty, Global::PlayerAircraftType);
}

}  // namespace

COMPONENT(GameManagerNETSurvival,
          FIELDS(mapPanel, unClickablePanel, uiInFlightPanel, uiLoadingPanel, uiRoomSelectPanel,
                 mySpawnSpotID, isGameStarted),
          MESSAGES(GameConnect, CreateNewRoom, SpawnPlayerNow, ReSpawnPlayer, SpawnPlayerLate,
                   TurnOffLoadingPanel, SlowMessage, GameStop, OnReceivedRoomListUpdate,
                   OnJoinedRoom, OnJoinRoomFailed, OnCreateRoomFailed, OnPlayerLeft));

void GameManagerNETSurvival::showLoading(bool shown) { show(uiLoadingPanel, shown); }

void GameManagerNETSurvival::GameConnect() {
  showLoading(true);
  show(uiInFlightPanel, false);
}

// Finding a room

bool GameManagerNETSurvival::suitsQuickMatch(const Room& room) {
  if (!room.open || room.playerCount >= room.maxPlayers) return false;
  const std::string name = toLower(room.name);
  const std::string& type = Global::PlayerAircraftType;
  // Aircraft accept a room unless its name mentions tanks or ships, whereas tanks and ships need
  // their own type in the name.
  const bool flies = type == "bomber" || type == "carrier_fighter" || type == "land_fighter";
  if (flies && (contains(name, "tank") || contains(name, "naval"))) return false;
  if ((type == "tank" || type == "naval") && !contains(name, type)) return false;
  // The tier is the second field of the names that CreateNewRoom makes. A name ending in
  // "_3_land_fighter" has "3" in fields[1]; the underscore within the type comes later and does
  // not disturb it. A name without an underscore is refused.
  const std::vector<std::string> fields = split(name, '_');
  return fields.size() > 1 && parseInt(fields[1]) == Global::PlayerAircraftTierLevel;
}

void GameManagerNETSurvival::OnReceivedRoomListUpdate() {
  // A list may come while the server is still answering the last request.
  if (roomRequested || Realtime::inRoom()) return;
  // Easy and offline battles skip the browser and take the first room that suits, or make one.
  if (playingEasy() || Realtime::offline()) return joinQuickMatch();
  if (Global::onlineMode == OnlineMode::Campaign) return joinCoopRoom();
  createdOwnRoom = true;
  show(uiRoomSelectPanel, true);
  if (uiRoomSelectPanel) uiRoomSelectPanel->broadcast("RefreshRoomList");
}

void GameManagerNETSurvival::joinQuickMatch() {
  // Offline no server answer is awaited, so the flag stays clear.
  roomRequested = !Realtime::offline();
  const auto& rooms = Realtime::roomList();
  const auto match = std::ranges::find_if(rooms, suitsQuickMatch);
  if (match != rooms.end()) return Realtime::joinRoom(match->name);
  // Has to be set before the room is made, because OnJoinedRoom reads it to decide whether to
  // publish the map.
  createdOwnRoom = true;
  CreateNewRoom();
}

void GameManagerNETSurvival::joinCoopRoom() {
  roomRequested = true;
  // Taking the name also empties it, so if this join fails the next search makes a new room
  // instead of trying the same one again.
  if (!join_room_name.empty()) return Realtime::joinRoom(std::exchange(join_room_name, {}));
  createdOwnRoom = true;
  // The clock and the random number keep apart rooms made by players with the same name.
  const std::string name = fmt::format("{}~{}~{}_{}", Realtime::localPlayer().name,
                                       static_cast<int>(GlobalGamePlayInterface::gameDiffMode),
                                       toText(Clock::now()), randomInt(-10000, 10000));
  RoomSelectPanelController::CreateRoom(false, kCoopRoomSize, name, false);
}

void GameManagerNETSurvival::CreateNewRoom() {
  // The order of the fields matters: suitsQuickMatch reads the tier from the second one and looks
  // for the type in the name.
  Realtime::createRoom(
      {.name = fmt::format("{}_{}_{}", toText(Realtime::serverTime()),
                           Global::PlayerAircraftTierLevel, Global::PlayerAircraftType),
       .maxPlayers = GlobalNetwork::MaxPlayersPerRoom_survival});
}

void GameManagerNETSurvival::OnJoinRoomFailed(int code) {
  if (code == RoomError::kUserIdInUse) Realtime::settings().userId = Realtime::localPlayer().name;
  // A refused join is then treated like a refused creation.
  OnCreateRoomFailed();
}

void GameManagerNETSurvival::OnCreateRoomFailed() {
  // Cleared in every mode, before the early return. Otherwise OnReceivedRoomListUpdate would go on
  // ignoring the lists that follow.
  roomRequested = false;
  if (!isHardOrRealistic()) return;
  show(uiRoomSelectPanel, true);
  showLoading(false);
}

// In the room

void GameManagerNETSurvival::OnJoinedRoom() {
  show(uiRoomSelectPanel, false);
  showLoading(true);
  // createdOwnRoom is also set when the browser opens, from which the player may join someone
  // else's room. The test for the master keeps a guest from overwriting that room's map.
  if (createdOwnRoom && Realtime::isMaster()) publishMap();
  // In the harder modes a side already chosen is kept; otherwise the smaller side is assigned.
  if (!isHardOrRealistic() || Global::playerSide == kNoSide) {
    Global::playerSide = sideWithFewerPlayers();
  }
  // Published after the side is settled, since the next player to join counts these values in
  // sideWithFewerPlayers.
  Realtime::setPlayerProperties({{"isDestroyed", false}, {"mySide", Global::playerSide}});
  if (Realtime::isMaster()) broadcast("GenerateThermals", true);
  broadcast("UpdateStats");
  broadcast("LoadTerrainNow");
  Audio::setPaused(false);
}

void GameManagerNETSurvival::publishMap() const {
  Properties map{{"Terrain", Global::TerrainPrefabName},
                 {"MissionName", Global::SelectedMissionPrefabName}};
  // A list that is not set leaves its key out of the room, which differs from publishing an empty
  // list. The words are joined with dots.
  if (const auto& words = TerrainButtonManager::global_prohibit_skin_names) {
    map["global_prohibit_skin_names"] = join(*words, ".");
  }
  if (const auto& words = TerrainButtonManager::global_allow_skin_names) {
    map["global_allow_skin_names"] = join(*words, ".");
  }
  Realtime::setRoomProperties(map);
}

void GameManagerNETSurvival::OnPlayerLeft(Ref<Player> player) {
  // One player, the master, does the tidying, so that those who remain do not all write the same
  // change.
  if (!Realtime::isMaster() || !Realtime::inRoom()) return;
  // The keys count from 1 up to the room's size. If player 7 held "spawnSpot3", that key becomes
  // -1 and the search stops.
  for (int n = 1; n <= Realtime::room()->maxPlayers; ++n) {
    const std::string key = "spawnSpot" + toText(n);
    if (property<int>(Realtime::roomProperties(), key) == player->actorNumber) {
      return Realtime::setRoomProperties({{key, -1}});
    }
  }
}

// Spawning

Routine GameManagerNETSurvival::SpawnPlayerNow() {
  LoadingPanelController::detailLoadingText = "Loading player";
  co_await seconds(4);
  // Read after the wait, so that a spawn by another player in those four seconds is taken into
  // account.
  mySpawnSpotID = roomSpawnIndex().value_or(mySpawnSpotID);
  RPC_SpawnPlayerAt(mySpawnSpotID);
}

void GameManagerNETSurvival::RPC_SpawnPlayerAt(int index) {
  isGameStarted = true;
  LoadingPanelController::detailLoadingText = "Finding spawn location";
  // The side published on joining wins over the local one, which serves when no such property
  // exists.
  Global::playerSide =
      property<int>(Realtime::localPlayer().properties, "mySide").value_or(Global::playerSide);

  const std::string name = spawnSpotName();
  auto spots = Scene::allTagged("spawnSpot");
  std::erase_if(spots, [&](Ref<Object> spot) { return spot->name() != name; });
  // An index outside the list starts again at the first spot: with four spots, 4 becomes 0.
  // cmp_greater_equal compares the signed index with the unsigned size without converting either.
  if (index < 0 || std::cmp_greater_equal(index, spots.size())) index = 0;
  // Some maps number their spots instead, from 5.
  if (const Ref<Object> spot = spots.empty() ? Scene::find(name + "_5") : spots[index]) {
    spawnAt(*spot, index);
  } else {
    offerLocations();
  }
  broadcast("PhotonNetworkJoinedRoom");
}

void GameManagerNETSurvival::spawnAt(Object& spot, int index) {
  LoadingPanelController::detailLoadingText = "Creating player";
  Realtime::setPlayerProperties({{"isDestroyed", false}});
  // Leaves the following spot for whoever spawns next. After index 3 the room holds 4, which
  // RPC_SpawnPlayerAt wraps to 0 on a map with four spots.
  if (Realtime::inRoom()) Realtime::setRoomProperties({{"SpawnIndex", index + 1}});
  // GameManager makes the proxy on this message. The loading panel covers the view for the five
  // seconds after it.
  broadcast("ClearedToSpawn", spot);
  show(uiInFlightPanel, false);
  showLoading(true);
  callAfter("TurnOffLoadingPanel", 5);
  broadcast("StartRefereeManager");
  SpawnDelay::first_time = false;
}

void GameManagerNETSurvival::offerLocations() {
  SpawnDelay::first_time = true;
  showLoading(false);
  show(uiInFlightPanel, true);
  // The harder modes open the map for picking a location. Easy has no such choice and gets a text
  // after two seconds.
  if (isHardOrRealistic()) {
    show(unClickablePanel, true);
    show(mapPanel, true);
  } else if (playingEasy()) {
    show(unClickablePanel, false);
    callAfter("SlowMessage", 2);
  }
}

void GameManagerNETSurvival::SlowMessage() {
  // The message line shows a text for as long as it is long.
  broadcast("showText", "No spawn spot available!\n" + std::string(15, ' '));
}

void GameManagerNETSurvival::TurnOffLoadingPanel() {
  LoadingPanelController::detailLoadingText.clear();
  show(uiInFlightPanel, true);
  showLoading(false);
  broadcast("AccelerometerCalibrate");
  tellPlayer("StopAutoPilot");
  Audio::setPaused(false);
}

void GameManagerNETSurvival::ReSpawnPlayer() {
  showLoading(true);
  // Every wreck goes, but for each of the tags below just the one object that findTagged returns.
  for (const auto wreck : Scene::allTagged("PlayerMainRuined")) wreck->destroy();
  for (const Name tag : {Name("Player"), Name("CamPivot1"), Name("CamPivot2"), Name("CamPivot3")}) {
    if (const auto object = Scene::findTagged(tag)) object->destroy();
  }
  // The pause lets the old vehicle and its camera pivots be gone before new ones are looked up.
  callAfter("SpawnPlayerLate", 2);
}

void GameManagerNETSurvival::SpawnPlayerLate() {
  // Unlike SpawnPlayerNow, this leaves mySpawnSpotID unchanged.
  RPC_SpawnPlayerAt(roomSpawnIndex().value_or(mySpawnSpotID));
  if (const auto rig = Scene::findTagged("CamManager"))
    selectOpeningView(rig->get<CameraManager>());
}

}  // namespace skyrend
