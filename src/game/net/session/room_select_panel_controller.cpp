/*
 * Runs the room browser: it lists rooms, joins one or makes a new one. Room names carry part of
 * what a row shows, written by BrowserRoomName::text and read back by parse. RefreshRoomList
 * rebuilds the rows, unless a preset room name is waiting, which it joins instead. Message boxes
 * answer later through the MsgBox handlers, which use asking_ to tell which question was open, so
 * asking_ is set before each box whose answer matters.
 */
#include "game/net/session/room_select_panel_controller.h"

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/player_squadron.h"
#include "game/core/rows.h"
#include "game/core/show.h"
#include "game/net/session/game_manager.h"
#include "game/net/session/room_item_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr int kPasscodeDigits = 6;
constexpr const char* kPrivate = "(Private)";

/// The passcode that a private room gets when its maker gives none: a setting of the build.
std::string defaultPasscode() {
  return ContentFiles::read("settings").require("rooms").require("defaultPasscode").text();
}

}  // namespace

// Names

std::optional<BrowserRoomName> BrowserRoomName::parse(std::string_view name) {
  // A name must split into four fields: time, creator, privacy and passcode mark. A public room
  // ends in two empty fields, so split has to keep those. A creator name that holds the separator
  // gives five fields, and the name is refused.
  const std::vector<std::string> fields = split(name, kSeparator);
  if (fields.size() != 4 || !parseFloat(fields[0]) || fields[1].empty()) return std::nullopt;
  // An unknown privacy word or mark refuses the whole name, so text() and parse must change
  // together.
  if (!fields[2].empty() && fields[2] != kPrivate) return std::nullopt;
  if (!fields[3].empty() && fields[3] != kPasscodeMark) return std::nullopt;
  return BrowserRoomName{fields[0], fields[1], fields[2], !fields[3].empty()};
}

std::string BrowserRoomName::text() const {
  return fmt::format("{1}{0}{2}{0}{3}{0}{4}", kSeparator, madeAt, creator, privacy,
                     asksPasscode ? kPasscodeMark : "");
}

// The panel

COMPONENT(RoomSelectPanelController,
          FIELDS(flightEnvironment, toggleSmallRoom, toggleMediumRoom, toggleLargeRoom,
                 toggleVeryLargeRoom, togglePrivateRoom, togglePublicRoom, toggleInviteMember,
                 textPasscode, roomListPanel, roomItem, uiLoadingPanel, txtCreateRoomButtonText,
                 msg, maxPlayerCount, password, passwordRequired),
          MESSAGES(RefreshRoomList, btnProceed_OnClick, OnPrivateToggleSelected,
                   notifyRoomSizeLag_Large, notifyRoomSizeLag_VeryLarge, buttonExitGameplay,
                   MsgBoxOKButton_clicked, MsgBoxOKInputButton_clicked, MsgBoxCancelButton_clicked,
                   OnJoinRoomFailed, JoiningGameRoom));
STATICS(RoomSelectPanelController, isInviteMember, presetRoomName);

void RoomSelectPanelController::onStart() {
  // Outside a squadron the toggle is hidden and inviting is off; inside one it starts switched on.
  const bool inSquadron = !PlayerSquadron::myUnitID.empty();
  show(toggleInviteMember, inSquadron);
  if (toggleInviteMember) toggleInviteMember->on = inSquadron;
  isInviteMember = inSquadron;
}

void RoomSelectPanelController::showLoading(bool shown) { show(uiLoadingPanel, shown); }

void RoomSelectPanelController::RefreshRoomList() {
  // The name is taken out before joining, so the next refresh lists rooms instead of joining
  // again.
  if (!presetRoomName.empty()) {
    showLoading(true);
    JoinSpecificRoom(std::exchange(presetRoomName, {}));
    return;
  }
  showLoading(false);
  const auto& rooms = Realtime::roomList();
  // The lobby sends its list again whenever the server's counts change: rows made anew each time
  // would lose the press that a player has begun on one.
  std::string shown;
  // One line per room with the values that its row depends on, for instance "name|3|10|true|2|1".
  // If the whole text equals the last one, the rows are still right and stay.
  for (const Room& room : rooms) {
    shown +=
        fmt::format("{}|{}|{}|{}|{}|{}\n", room.name, room.playerCount, room.maxPlayers, room.open,
                    RoomItemController::sideCount(room, 1), RoomItemController::sideCount(room, 2));
  }
  if (roomListPanel && !roomListPanel->children().empty() && shown == shownRooms_) return;
  shownRooms_ = shown;
  if (roomListPanel) removeRows(*roomListPanel);
  // The number is the place in the whole list: with the middle one of three rooms closed, the rows
  // are #0 and #2.
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i].open) addRow(rooms[i], static_cast<int>(i));
  }
  if (txtCreateRoomButtonText) txtCreateRoomButtonText->text = "Create New Room";
}

void RoomSelectPanelController::addRow(const Room& room, int position) {
  const std::optional<BrowserRoomName> name = BrowserRoomName::parse(room.name);
  if (!name || !roomItem || !roomListPanel) return;  // not a browser's room, or not one at all
  RoomItemController& row =
      *roomItem->object().clone(roomListPanel.get()).get<RoomItemController>();
  // A copy, so the row keeps the room as it was when the row was made, even after the list
  // changes.
  row.myRoom = room;
  row.panel = *this;
  row.caption->text = fmt::format("#{} - By [{}]  - ({} Allies vs {} Axis ) - {} of {} max {}",
                                  position, name->creator, RoomItemController::sideCount(room, 1),
                                  RoomItemController::sideCount(room, 2), room.playerCount,
                                  room.maxPlayers, name->privacy);
  row.object().setName("Room " + toText(position));
  row.object().setActive(true);
}

void RoomSelectPanelController::JoiningGameRoom() {
  showLoading(true);
  object().setActive(false);
}

void RoomSelectPanelController::join(const std::string& roomName, const std::string& passcode) {
  JoiningGameRoom();
  roomPasscode = passcode;
  Realtime::joinRoom(roomName, passcode);
}

// Tries the named room, then a substitute, then gives up with a message. The preset passcode is
// taken out first, so it cannot carry over to a later room.
void RoomSelectPanelController::JoinSpecificRoom(const std::string& roomName) {
  const std::string passcode = std::exchange(presetPasscode, {});
  const auto& rooms = Realtime::roomList();
  const auto named = std::ranges::find_if(
      rooms, [&](const Room& room) { return room.open && room.name == roomName; });
  if (named != rooms.end()) {
    // A room behind a passcode asks for it unless an invitation brought it.
    const auto name = BrowserRoomName::parse(roomName);
    // Only the player can supply the passcode here, so the loading panel is hidden before the
    // prompt.
    if (passcode.empty() && name && name->asksPasscode) {
      showLoading(false);
      return askPasscodeFor(roomName);
    }
    return join(roomName, passcode);
  }
  // Gone: it leaves the announcements, and another room that anyone may join is tried.
  for (Object* root : Scene::roots()) root->broadcast("AnnouncedRoomGone", roomName);
  // Searched from the end, so the last fitting room in the list wins. It must be open, have a free
  // place and be neither private nor marked; a name that parse refuses does not qualify.
  const auto open = std::find_if(rooms.rbegin(), rooms.rend(), [](const Room& room) {
    const auto name = BrowserRoomName::parse(room.name);
    return room.open && room.playerCount < room.maxPlayers && name && !name->asksPasscode &&
           name->privacy.empty();
  });
  if (open != rooms.rend()) return join(open->name, {});
  asking_ = Asking::PresetGone;
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                        "The room that you were joining is no longer exist!", colors::kRed);
}

void RoomSelectPanelController::askPasscodeFor(const std::string& roomName) {
  asking_ = Asking::RoomPasscode;
  // Kept because the answer brings only the typed text, not the room it is for.
  roomAsked_ = roomName;
  MessageBoxCaller::prompt(object(), "Enter Room Passcode.", kPasscodeDigits,
                           MessageBoxCaller::Entry::Integer);
}

void RoomSelectPanelController::OnJoinRoomFailed(int code) {
  if (code != RoomError::kWrongPasscode) return;
  // Takes back the flag that was set when the passcode was entered, since the player is not in
  // that room.
  GlobalGameSession::isPrivateRoom = false;
  MessageBoxCaller::notice(object(), "Invalid Passcode. Try again!");
}

// Making a room

void RoomSelectPanelController::btnProceed_OnClick() {
  GlobalGameSession::save();
  const std::pair<Ref<Toggle>, int> sizes[] = {{toggleSmallRoom, 10},
                                               {toggleMediumRoom, 14},
                                               {toggleLargeRoom, 18},
                                               {toggleVeryLargeRoom, 24}};
  // The first toggle that is on decides, from small to very large; with none on, maxPlayerCount
  // keeps its value.
  for (const auto& [toggle, size] : sizes) {
    if (toggle && toggle->on) {
      maxPlayerCount = size;
      break;
    }
  }
  const bool privateRoom = togglePrivateRoom && togglePrivateRoom->on;
  // password can still hold an earlier entry after a switch back to public, so it counts only
  // while the private toggle is on.
  const std::string passcode = privateRoom ? password : "";
  const BrowserRoomName name{toText(Realtime::serverTime()), GameManager::onlineName(),
                             privateRoom ? passwordRequired : "", !passcode.empty()};
  CreateRoom(privateRoom, maxPlayerCount, name.text(), true, passcode);
}

void RoomSelectPanelController::CreateRoom(bool privateRoom, int maxPlayerCount,
                                           const std::string& roomName, bool isVisible,
                                           const std::string& passcode) {
  GlobalGameSession::isPrivateRoom = privateRoom;
  roomPasscode = passcode;
  Room room{
      .name = roomName, .maxPlayers = maxPlayerCount, .visible = isVisible, .passcode = passcode};
  const std::pair<const char*, Value> listed[] = {{"1", 0},
                                                  {"2", 0},
                                                  {"map_desc", ""},
                                                  {"room_desc", ""},
                                                  {"joiner_team_id", 0},
                                                  {"joiner_loadout_id", 0},
                                                  {"joiner_misc_upgrade", 0},
                                                  {"joiner_equipment", ""},
                                                  {"joiner_type", ""},
                                                  {"joiner_engine_upgrade", 0}};
  // Each key is needed twice: properties holds its value, and lobbyKeys lists it for the lobby.
  // The browser reads the side counts from listed rooms, so "1" and "2" must be among them;
  // RoomStats later replaces their zeros.
  for (const auto& [key, value] : listed) {
    room.properties[key] = value;
    room.lobbyKeys.emplace_back(key);
  }
  Realtime::createRoom(room);
}

void RoomSelectPanelController::OnPrivateToggleSelected(bool on) {
  // Switching off clears only the privacy word; the password stays but is not used for a public
  // room.
  if (!on) {
    passwordRequired.clear();
    return;
  }
  passwordRequired = kPrivate;
  asking_ = Asking::NewPasscode;
  MessageBoxCaller::prompt(object(),
                           "Create Room Passcode. Only players with passcode could join this room.",
                           kPasscodeDigits, MessageBoxCaller::Entry::Integer);
}

void RoomSelectPanelController::notifyRoomSizeLag_Large(bool on) {
  // The toggle also reports being switched off, which needs no warning.
  if (on) MessageBoxCaller::notice(object(), msg);
}

void RoomSelectPanelController::notifyRoomSizeLag_VeryLarge(bool on) {
  if (on) MessageBoxCaller::notice(object(), msg);
}

// Answers

void RoomSelectPanelController::MsgBoxOKInputButton_clicked(const std::string& typed) {
  // Taken and reset at once, so one answer serves one question and a stray answer does nothing.
  const Asking asked = std::exchange(asking_, Asking::Nothing);
  if (asked == Asking::NewPasscode) {
    // An empty entry still gives the private room a passcode, the default one.
    password = typed.empty() ? defaultPasscode() : typed;
    if (textPasscode) textPasscode->text = "Passcode: " + password;
  } else if (asked == Asking::RoomPasscode) {
    GlobalGameSession::isPrivateRoom = true;
    GlobalGameSession::save();
    join(roomAsked_, typed);
  }
}

void RoomSelectPanelController::MsgBoxCancelButton_clicked() {
  // Cancelling a new passcode falls back to the default; cancelling the passcode of a listed room
  // only drops the question.
  if (std::exchange(asking_, Asking::Nothing) != Asking::NewPasscode) return;
  password = defaultPasscode();
  if (textPasscode) textPasscode->text = "Passcode: " + password;
}

void RoomSelectPanelController::MsgBoxOKButton_clicked() {
  // Only the notice about a vanished preset room sends the player out; OK on other boxes ends
  // here.
  if (std::exchange(asking_, Asking::Nothing) != Asking::PresetGone) return;
  GlobalGameSession::displaySummaryPanel = false;
  GlobalGameSession::save();
  if (flightEnvironment) flightEnvironment->broadcast("OnDisconnected");
}

// Leaving

void RoomSelectPanelController::buttonExitGameplay() {
  // Time scale, sound and the camera lock are shared by the whole game, so they are reset before
  // GameStop instead of carrying over into what follows.
  Clock::setScale(1);
  Audio::setPaused(false);
  DisableCameraMovement::disableCameraMovement = false;
  GlobalGameSession::displaySummaryPanel = false;
  GlobalGameSession::save();
  if (flightEnvironment) flightEnvironment->broadcast("GameStop");
}

}  // namespace skyrend
