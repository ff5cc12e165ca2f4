#pragma once

#include "engine/core.h"
#include "services/realtime/room.h"

namespace skyrend {

class RoomSelectPanelController;
class Text;

/// One room in the browser's list.
class RoomItemController final : public Component {
 public:
  Ref<RoomSelectPanelController> panel;
  Ref<Text> caption;
  Room myRoom;

  /// Players on side 1 and side 2 of a room, as its master counts them; 0 before it has.
  static int sideCount(const Room& room, int side);

 private:
  void JoinButton_OnClick();
};

/// The browser's three buttons, which hand their wish to the flight environment.
class SelectRoomToJoinController final : public Component {
 public:
  Ref<Object> flightEnv;

 private:
  void onStart() override;
  void btnNewRoom();
  void btnExit();
  void btnRefresh();
};

/// Keeps the room's counts of players on each side, which the browser's rows show. Master only.
class RoomStats final : public Component {
 public:
  int side_1_count = 0;
  int side_2_count = 0;

 private:
  void OnJoinedRoom() { count(); }
  void OnPlayerJoined() { callAfter("count", 2); }
  void OnPlayerLeft() { callAfter("count", 1); }
  void count();
};

}  // namespace skyrend
