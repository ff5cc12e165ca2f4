/*
 * Handles presses in the room browser and the side counts behind them. A row's join press checks
 * the team balance in Hard mode, then the free places, and then asks the panel for a passcode or
 * joins directly. RoomStats on the master writes the counts as the room properties "1" and "2",
 * and sideCount reads them back wherever the room is listed. The browser's buttons only pass
 * messages to the object tagged FlightEnvironment.
 */
#include "game/net/session/room_item_controller.h"

#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/tagged.h"
#include "game/net/session/room_select_panel_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(RoomItemController, FIELDS(panel, caption), MESSAGES(JoinButton_OnClick));

int RoomItemController::sideCount(const Room& room, int side) {
  // A missing property or a negative count reads as 0.
  return std::max(property<int>(room.properties, toText(side)).value_or(0), 0);
}

void RoomItemController::JoinButton_OnClick() {
  if (GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Hard) {
    // Each side may fill half the room: with 10 places, a side already at 5 sends the player to
    // the other team.
    const int half = myRoom.maxPlayers / 2;
    const bool allied = Global::playerSide == kAllies;
    if (sideCount(myRoom, allied ? kAllies : kAxis) >= half) {
      return MessageBoxCaller::ask(
          object(), MessageBoxCaller::MessageBoxOK,
          fmt::format("To join this room,\nPlease switch  to team {}.",
                      allied ? "AXIS (Japan/Germany)" : "ALLIES (USA/Britain)"));
    }
  }
  if (!myRoom.open || myRoom.playerCount >= myRoom.maxPlayers || !panel) return;
  const auto name = BrowserRoomName::parse(myRoom.name);
  if (name && name->asksPasscode) return panel->askPasscodeFor(myRoom.name);
  panel->JoiningGameRoom();
  Realtime::joinRoom(myRoom.name);
}

COMPONENT(SelectRoomToJoinController, FIELDS(flightEnv), MESSAGES(btnNewRoom, btnRefresh),
          UNSENT(btnExit));

void SelectRoomToJoinController::onStart() { flightEnv = Scene::findTagged("FlightEnvironment"); }

void SelectRoomToJoinController::btnNewRoom() {
  if (flightEnv) flightEnv->broadcast("CreateNewRoom");
}

void SelectRoomToJoinController::btnExit() {
  if (flightEnv) flightEnv->broadcast("GameStop");
}

void SelectRoomToJoinController::btnRefresh() {
  if (flightEnv) flightEnv->broadcast("RefreshRoomList");
}

COMPONENT(RoomStats, FIELDS(side_1_count, side_2_count),
          MESSAGES(OnJoinedRoom, OnPlayerJoined, OnPlayerLeft, count));

void RoomStats::count() {
  if (!Realtime::isMaster() || !(Realtime::inRoom() || Realtime::offline())) return;
  side_1_count = side_2_count = 0;
  for (const Ref<Player> player : Realtime::players()) {
    const auto found = player->properties.find("mySide");
    // A player without a side property is counted for neither side.
    if (found == player->properties.end()) continue;
    // A value other than kAllies counts for side 2.
    ++(found->second == Value(kAllies) ? side_1_count : side_2_count);
  }
  Realtime::setRoomProperties({{"1", side_1_count}, {"2", side_2_count}});
}

}  // namespace skyrend
