/*
 * Publishes battle rooms to a web service and lists them in the menus, once for the public
 * directory and once for a squadron's invitations. On the battle side a repeating tick copies the
 * room's state into fields and sends it; on the menu side a repeating poll fetches the records,
 * which Announcements::parse turns into rooms and drop-down lines kept in the same order. Joining
 * passes the chosen room to Announcements::launch, which leaves its details in static fields for
 * the room browser and the battle launcher. Sender and list must build the same version key, and
 * parse must match the layout of the records.
 */
#include "game/online/squadrons/game_invitations.h"

#include "engine/content/template.h"
#include "engine/core.h"
#include "engine/ui/dropdown.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/modes/mission_loader.h"
#include "game/net/session/global_game_play_region_controller.h"
#include "game/net/session/room_item_controller.h"
#include "game/net/session/room_select_panel_controller.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/military_unit_manager.h"
#include "game/world/terrain/terrain_lib.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kPeriod = 15;       // s between announcements and between polls
constexpr int kAnnouncements = 20;  // of an invitation
constexpr const char* kMissionFolder = "MainPrefabs/Missions/";

/// The loaded map's name as players know it. The map is loaded after the battle's objects start;
/// a map whose loader names it not goes by the menus' name of its template.
std::string mapName(Ref<MissionLoader>& loader) {
  // Fills the caller's own Ref, so the scene is searched only until a loader has been found.
  if (!loader) loader = Scene::first<MissionLoader>();
  if (loader && !loader->terrainName.empty()) return loader->terrainName;
  return TerrainLib::GetTerrainName(Global::TerrainPrefabName);
}

std::string at(std::string_view path) { return CorvaCloudAPI::URL + std::string(path); }

int sideCount(std::string_view side) {
  // A count that has not been published reads as 0.
  return property<int>(Realtime::roomProperties(), side).value_or(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Announcements::optionText(int mode, const std::string& terrain,
                                      const std::string& creator) {
  // Mode 2 on "Malta" by "Bob" gives "Realistic - Malta  - by - Bob"; a mode other than 1 or 2
  // leaves the part before the first dash empty.
  const std::string kind = mode == 1 ? "Historic" : mode == 2 ? "Realistic" : "";
  return kind + " - " + terrain + "  - by - " + creator;
}

std::string Announcements::creatorText(const std::string& name, int allies, int axis) {
  // "Maverick77" with 3 and 2 players gives "Maverick (3 Allies vs 2 Axis)".
  return name.substr(0, std::min<std::size_t>(name.size(), 8)) + " (" + toText(allies) +
         " Allies vs " + toText(axis) + " Axis)";
}

bool Announcements::knownTemplates(const std::string& terrain, const std::string& mission) {
  // The names come out of a web reply and are appended to a folder path below, so a separator or
  // ".." could lead outside that folder. They are refused before any lookup.
  const auto plain = [](const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
  };
  if (!plain(terrain) || !plain(mission)) return false;
  if (!Template::find(std::string(TerrainLib::kFolder) + terrain)) return false;
  // "default" is accepted by name alone; another mission must have a template in the missions
  // folder.
  return mission == "default" || static_cast<bool>(Template::find(kMissionFolder + mission));
}

std::vector<AnnouncedRoom> Announcements::parse(const std::string& reply, int sideField) {
  std::vector<AnnouncedRoom> rooms;
  // Both callers turn away an empty reply before parsing. As each record ends in "+", a last piece
  // without one is incomplete and is dropped.
  std::vector<std::string> records = split(reply, '+');
  records.pop_back();  // what follows the last "+"
  // Field 6 is read in either case, so at least 7 fields are needed. With the side in field 8 the
  // minimum is 9; with -1 it stays 7.
  const std::size_t needed = sideField > 6 ? static_cast<std::size_t>(sideField) + 1 : 7;
  for (const std::string& record : records) {
    const std::vector<std::string> fields = split(record, '|');
    if (fields.size() < needed) continue;
    const auto mode = parseInt(fields[4]);
    // The directory has no side field, so the side counts as present with the value 0 and the test
    // below does not reject the record.
    const auto side = sideField >= 0 ? parseInt(fields[static_cast<std::size_t>(sideField)])
                                     : std::optional<int>(0);
    // Field 6 is the connection string the announcers build: "Malta@default" splits into map
    // template "Malta" and mission template "default".
    const std::size_t at = fields[6].find('@');
    if (!mode || !side || at == std::string::npos) continue;
    AnnouncedRoom room{*mode,
                       fields[0],
                       fields[6].substr(0, at),
                       fields[6].substr(at + 1),
                       *side,
                       optionText(*mode, fields[1], fields[2])};
    // For side field 8 the passcode is field 9. A record that stops after the side is still valid
    // and keeps an empty passcode.
    if (sideField >= 0 && fields.size() > static_cast<std::size_t>(sideField) + 1) {
      room.passcode = fields[static_cast<std::size_t>(sideField) + 1];
    }
    if (!knownTemplates(room.terrainTemplate, room.missionTemplate)) continue;
    rooms.push_back(std::move(room));
  }
  return rooms;
}

void Announcements::launch(const AnnouncedRoom& room, Object& from) {
  // The choice is handed over through static fields, so they must be set before StartGamePlay is
  // broadcast. The passcode is assigned even when empty, which clears one left by an earlier join.
  RoomSelectPanelController::presetRoomName = room.roomName;
  RoomSelectPanelController::presetPasscode = room.passcode;
  Global::TerrainPrefabName = room.terrainTemplate;
  Global::SelectedMissionPrefabName = room.missionTemplate;
  GlobalGamePlayInterface::playerPrefabName.clear();
  Global::playerSide = room.side;
  const Ref<GlobalGamePlayInterface> launcher = Scene::first<GlobalGamePlayInterface>(Search::All);
  // The launcher lies on the online battles' panel, which is closed while the menu shows; it
  // launches from there as if the player had chosen the battle on it.
  if (launcher) launcher->object().setActive(true);
  // A missing launcher and a message that nobody received end in the same log entry.
  if (!launcher || !launcher->object().broadcast("StartGamePlay", room.mode)) {
    logError("{} found no battle launcher for StartGamePlay", from.describe());
  }
}

// ---------------------------------------------------------------------------------------------

COMPONENT(GameEventManagerScript, FIELDS(gameEventPanel, dropGameEvent, act),
          MESSAGES(SlowUpdate, GetGameEvent, JoinButtonClick),
          CALLED(EnableGameEventPanel, DisableGameEventPanel));

std::string GameEventManagerScript::versionText() {
  // The directory's key, such as "1.2_eu". GameEventCreatorScript announces under this same
  // function, so a change here reaches sender and list together.
  return Global::shortGameVersion() + "_" + GlobalGamePlayRegionController::selected_region_code;
}

// The panel stays hidden until a poll has brought at least one usable room.
void GameEventManagerScript::onCreate() { DisableGameEventPanel(); }

void GameEventManagerScript::onStart() {
  if (dropGameEvent) dropGameEvent->options.clear();
  // The first poll comes after 7 s, then one every 15 s.
  repeat("SlowUpdate", 7, kPeriod);
}

void GameEventManagerScript::SlowUpdate() { broadcast("GetGameEvent"); }

void GameEventManagerScript::EnableGameEventPanel() {
  if (gameEventPanel) gameEventPanel->setActive(true);
}

void GameEventManagerScript::DisableGameEventPanel() {
  if (gameEventPanel) gameEventPanel->setActive(false);
}

WebRequest GameEventManagerScript::GameEventDataGet(const std::string& version) const {
  return WebRequest::get(at("GameEventDataGet1.php"), {{"version", version}});
}

Routine GameEventManagerScript::GetGameEvent() {
  if (!act) co_return;
  const WebRequest request = GameEventDataGet(versionText());
  while (!request.isDone()) co_await nextFrame();
  // A failed or empty reply only hides the panel; the rooms of the last good poll stay in
  // m_RoomData.
  if (!request.error().empty()) {
    request.logFailure("room directory");
    co_return DisableGameEventPanel();
  }
  if (request.text().empty()) co_return DisableGameEventPanel();
  m_RoomData = Announcements::parse(request.text(), -1);
  m_DropOptions.clear();
  // Option i belongs to room i. JoinButtonClick uses the drop-down's value as an index into
  // m_RoomData, so the two lists must be rebuilt together and in the same order.
  for (const AnnouncedRoom& room : m_RoomData) m_DropOptions.push_back(room.option);
  if (dropGameEvent) {
    dropGameEvent->options = m_DropOptions;
    // Back to the first entry, since the new list may be shorter than the old selection.
    dropGameEvent->value = 0;
  }
  if (m_DropOptions.empty()) {
    DisableGameEventPanel();
  } else {
    EnableGameEventPanel();
  }
}

void GameEventManagerScript::JoinButtonClick() {
  const int chosen = dropGameEvent ? dropGameEvent->value : 0;
  // Also covers an empty list, where value 0 is already out of range.
  if (chosen < 0 || chosen >= static_cast<int>(m_RoomData.size())) return;
  AnnouncedRoom room = m_RoomData[static_cast<std::size_t>(chosen)];
  room.side = 0;
  Announcements::launch(room, object());
}

// ---------------------------------------------------------------------------------------------

COMPONENT(GameEventCreatorScript, FIELDS(terrainMissionLoader, act),
          MESSAGES(SlowUpdate, PhotonPlayerConnected, PhotonPlayerDisconnected, GameStop,
                   AnnouncedRoomGone, StopAnnouncing));
STATICS(GameEventCreatorScript, removeRoomID);

GameEventCreatorScript::Refresh GameEventCreatorScript::refreshFor(int players, int maximum) {
  // Tested first because a full room would also pass the 75% test. With 16 places, 16 players
  // remove the entry, 12 to 15 keep it as it stands, and 11 or fewer announce it.
  if (players >= maximum) return Refresh::Remove;
  if (static_cast<float>(players) >= 0.75f * static_cast<float>(maximum)) return Refresh::Keep;
  return Refresh::Announce;
}

void GameEventCreatorScript::onStart() {
  if (playingEasy()) {
    act = false;
    return;
  }
  // A room opened to invite members waits 200 s before its first public announcement instead of 30
  // s, while UnitGameInvitationCreate starts inviting after 15 s.
  repeat("SlowUpdate", RoomSelectPanelController::isInviteMember ? 200.f : 30.f, kPeriod);
  // The exchange empties the static field as it reads it, so the removal is sent once and not
  // again in the next battle.
  if (!removeRoomID.empty()) GameEventDataRemove(std::exchange(removeRoomID, {}));
}

void GameEventCreatorScript::SlowUpdate() {
  const Room* room = Realtime::room();
  // The tick runs on every client but goes on only at the master. When the master changes, the new
  // one therefore takes over at its next tick, and the fields below are refilled from its own
  // state.
  if (!room || !Realtime::isMaster()) return;
  room_id = room->name;
  terrainName = mapName(terrainMissionLoader);
  creatorName = Realtime::localPlayer().name;
  gameVersion = Global::shortGameVersion();
  connectionString = Global::TerrainPrefabName + "@" + Global::SelectedMissionPrefabName;
  gameMode = playingRealistic() ? 2 : 1;
  refresh();
}

void GameEventCreatorScript::refresh() {
  const Room* room = Realtime::room();
  if (!act || playingEasy() || !room || !Realtime::isMaster() || contains(room_id, "Private")) {
    return;
  }
  // A room behind a passcode is not for the public directory.
  const std::optional<BrowserRoomName> name = BrowserRoomName::parse(room->name);
  // The tests above and this one return without sending anything: such a room is neither announced
  // nor removed.
  if (name && name->asksPasscode) return;
  switch (refreshFor(room->playerCount, room->maxPlayers)) {
    case Refresh::Remove:
      GameEventDataRemove(room_id);
      // A full room is also hidden in the realtime lobby, not just taken off the directory.
      Realtime::changeRoom({.visible = false});
      return;
    case Refresh::Keep: return;
    case Refresh::Announce: break;
  }
  // Undoes the hiding once enough players have left. With 16 places, a room that was full stays
  // hidden at 12 to 15 players and shows again at 11.
  Realtime::changeRoom({.visible = true});
  const Ref<RoomStats> stats = Scene::first<RoomStats>(Search::All);
  // Without a RoomStats object in the scene both side counts are announced as 0.
  const std::string creator = Announcements::creatorText(
      creatorName, stats ? stats->side_1_count : 0, stats ? stats->side_2_count : 0);
  GameEventDataSet(room_id, terrainName, creator, GameEventManagerScript::versionText(), gameMode,
                   connectionString, room->playerCount);
}

void GameEventCreatorScript::PhotonPlayerConnected() {
  // Updates the entry 5 s after a change of players rather than leaving it to the regular tick.
  if (!playingEasy()) callAfter("SlowUpdate", 5);
}

void GameEventCreatorScript::PhotonPlayerDisconnected() {
  if (!playingEasy()) callAfter("SlowUpdate", 5);
}

void GameEventCreatorScript::GameStop() {
  const Room* room = Realtime::room();
  // Only the last player takes the entry down; with others still in the room it stays, and the
  // next master goes on announcing.
  if (room && Realtime::isMaster() && room->playerCount <= 1) GameEventDataRemove(room->name);
}

WebRequest GameEventCreatorScript::GameEventDataSet(
    const std::string& roomid, const std::string& terrain, const std::string& creator,
    const std::string& version, int mode, const std::string& connection, int playerCount) const {
  return WebRequest::get(at("GameEvent/Create.php"), {{"roomid", roomid},
                                                      {"terrain", terrain},
                                                      {"creator", creator},
                                                      {"version", version},
                                                      {"mode", toText(mode)},
                                                      {"connection", connection},
                                                      {"playercount", toText(playerCount)}});
}

WebRequest GameEventCreatorScript::GameEventDataRemove(const std::string& roomid) const {
  return WebRequest::get(at("GameEvent/Remove.php"), {{"roomid", roomid}});
}

// ---------------------------------------------------------------------------------------------

COMPONENT(UnitGameInvitationList, FIELDS(panelInvitation, dropInvitation, rectFoldedPanel),
          MESSAGES(SlowUpdate, ListInvitation, DismissButtonClick, JoinButtonClick,
                   RestoreButtonClick));

std::string UnitGameInvitationList::invitationVersion() {
  // Gives a key such as "1.2_77_eu". UnitGameInvitationCreate puts the same parts together in two
  // steps, version and unit in SendInvite and the region when sending, so the order has to stay
  // equal in both places.
  return Global::shortGameVersion() + "_" + MilitaryUnitManager::myUnitID + "_" +
         GlobalGamePlayRegionController::selected_region_code;
}

void UnitGameInvitationList::onStart() {
  if (panelInvitation) panelInvitation->setActive(false);
  if (dropInvitation) dropInvitation->options.clear();
}

// Polling follows the component's enabled state: it starts 1 s after enabling and ends on
// disabling, so a closed menu sends no requests.
void UnitGameInvitationList::onEnable() { repeat("SlowUpdate", 1, kPeriod); }

void UnitGameInvitationList::onDisable() { cancel("SlowUpdate"); }

void UnitGameInvitationList::SlowUpdate() {
  // A player without a squadron has no invitations to ask for.
  if (!MilitaryUnitManager::myUnitID.empty()) broadcast("ListInvitation");
}

Routine UnitGameInvitationList::ListInvitation() {
  const WebRequest request =
      WebRequest::get(at("UnitGameInvitation/List.php"), {{"version", invitationVersion()}});
  while (!request.isDone()) co_await nextFrame();
  const auto hide = [this] {
    if (panelInvitation) panelInvitation->setActive(false);
  };
  if (!request.error().empty()) {
    logWarning("squadron invitations: {}", request.error());
    co_return hide();
  }
  if (request.text().empty()) co_return hide();
  // Field 8 holds the invited side, which places the passcode in field 9.
  m_RoomData = Announcements::parse(request.text(), 8);
  m_DropOptions.clear();
  for (const AnnouncedRoom& room : m_RoomData) m_DropOptions.push_back(room.option);
  if (dropInvitation) {
    dropInvitation->options = m_DropOptions;
    dropInvitation->value = 0;
  }
  if (panelInvitation) panelInvitation->setActive(!m_DropOptions.empty());
}

void UnitGameInvitationList::DismissButtonClick() {
  // A second click while folded would save the folded position as the original one, and the panel
  // could not return to its place.
  if (!panelInvitation || folded_) return;
  savedOriginalPos = panelInvitation->localPosition();
  if (rectFoldedPanel) panelInvitation->setLocalPosition(rectFoldedPanel->localPosition());
  folded_ = true;
}

void UnitGameInvitationList::RestoreButtonClick() {
  // Before the first dismissal savedOriginalPos holds no saved position, so a restore is ignored
  // unless the panel is folded.
  if (!panelInvitation || !folded_) return;
  panelInvitation->setLocalPosition(savedOriginalPos);
  folded_ = false;
}

void UnitGameInvitationList::JoinButtonClick() {
  // Compared in lower case, so "Guest" and "GUEST" are stopped too.
  if (toLower(GlobalPilotProfile::profileCallsign) == "guest") {
    MessageBoxCaller::notice(object(), "Please choose a callsign to join a UNIT.", colors::kRed);
    return;
  }
  const int chosen = dropInvitation ? dropInvitation->value : 0;
  if (chosen < 0 || chosen >= static_cast<int>(m_RoomData.size())) return;
  // Unlike a directory join, this keeps the room's side, so the player enters on the side of the
  // invitation.
  Announcements::launch(m_RoomData[static_cast<std::size_t>(chosen)], object());
}

// ---------------------------------------------------------------------------------------------

COMPONENT(UnitGameInvitationCreate, FIELDS(terrainMissionLoader),
          MESSAGES(InviteMembersButton_clicked, InitInvitation, SendInvite, AnnouncedRoomGone),
          CALLED(UpdateUnitGameInvitationDatabase));

bool UnitGameInvitationCreate::sideFull(int sideCount, int maximum) {
  // Computed in floating point so that an odd maximum is not rounded down: with 16 places a side
  // is full at 8, with 15 at 8 and not at 7.
  return static_cast<float>(maximum) * 0.5f <= static_cast<float>(sideCount);
}

void UnitGameInvitationCreate::onStart() {
  if (RoomSelectPanelController::isInviteMember) callAfter("InitInvitation", 15);
}

void UnitGameInvitationCreate::InviteMembersButton_clicked() { InitInvitation(); }

void UnitGameInvitationCreate::InitInvitation() {
  // While a round of invitations is running, another click neither restarts the count nor adds a
  // second timer.
  if (isPending("SendInvite")) return;
  // The first invitation goes out at once and the twentieth after 285 s; the tick at 300 s finds
  // the counter at 0 and ends the round.
  invite_counter = kAnnouncements;
  repeat("SendInvite", 0, kPeriod);
}

void UnitGameInvitationCreate::SendInvite() {
  const Room* room = Realtime::room();
  if (room && invite_counter > 0) {
    --invite_counter;
    room_id = room->name;
    terrainName = mapName(terrainMissionLoader);
    creatorName = Realtime::localPlayer().name;
    gameVersion = Global::shortGameVersion() + "_" + MilitaryUnitManager::myUnitID;
    connectionString = Global::TerrainPrefabName + "@" + Global::SelectedMissionPrefabName;
    // In any other difficulty gameMode keeps its value, initially 0, which optionText shows
    // without a kind.
    if (GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Hard) gameMode = 1;
    if (GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Realistic) gameMode = 2;
    UpdateUnitGameInvitationDatabase();
    return;
  }
  // Reached when the count has run out or the room has been left. The entry can only be removed
  // while the room is still known; the timer stops in both cases, which lets InitInvitation start
  // a new round.
  if (room) UnitGameInviteRemove(room->name);
  cancel("SendInvite");
}

void UnitGameInvitationCreate::UpdateUnitGameInvitationDatabase() {
  const Room* room = Realtime::room();
  if (!room) return;
  // The side counts are room properties, which every player reads; the master publishes them.
  const std::string side = toText(Global::playerSide);
  // Until the count is published nothing is sent, though this tick has already used up one of the
  // invitations.
  if (!property<int>(Realtime::roomProperties(), side)) return;
  if (sideFull(sideCount(side), room->maxPlayers)) {
    UnitGameInviteRemove(room->name);
    // With the counter at 0 the next tick takes the closing branch of SendInvite and cancels the
    // timer.
    invite_counter = 0;
    return;
  }
  const std::string creator =
      Announcements::creatorText(creatorName, sideCount("1"), sideCount("2"));
  // Only a room behind a passcode hands one on: the one kept may be of a room left since.
  const std::optional<BrowserRoomName> name = BrowserRoomName::parse(room->name);
  const std::string passcode =
      name && name->asksPasscode ? RoomSelectPanelController::roomPasscode : std::string();
  UnitGameInviteCreate(room_id, terrainName, creator,
                       gameVersion + "_" + GlobalGamePlayRegionController::selected_region_code,
                       gameMode, connectionString, room->playerCount, Global::playerSide, passcode);
}

WebRequest UnitGameInvitationCreate::UnitGameInviteCreate(
    const std::string& roomid, const std::string& terrain, const std::string& creator,
    const std::string& version, int mode, const std::string& connection, int playerCount,
    int playerSide, const std::string& passcode) const {
  return WebRequest::get(at("UnitGameInvitation/Create.php"), {{"roomid", roomid},
                                                               {"terrain", terrain},
                                                               {"creator", creator},
                                                               {"version", version},
                                                               {"mode", toText(mode)},
                                                               {"connection", connection},
                                                               {"playercount", toText(playerCount)},
                                                               {"inviteSide", toText(playerSide)},
                                                               {"passcode", passcode}});
}

WebRequest UnitGameInvitationCreate::UnitGameInviteRemove(const std::string& roomid) {
  // The room's name is the only key, so it has to be the same one that UnitGameInviteCreate sent.
  return WebRequest::get(at("UnitGameInvitation/Remove.php"), {{"roomid", roomid}});
}

}  // namespace skyrend
