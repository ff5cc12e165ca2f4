#pragma once

#include "engine/core.h"
#include "services/realtime/room.h"

namespace skyrend {

class Text;

/// One open co-op room of the lobby's list, with the set-up that its joiners fly.
class MC_RoomItemPanelController final : public Component {
 public:
  Room myRoom;
  Ref<Text> txtMapName, txtDesc, txtAuth;
  std::string itemCode;  ///< the joiners' vehicle
  std::string playerPrefabName;
  std::string playerType;
  int playerSide = 0;
  int playerLoadout = 0;
  int playerEngineID = 0;
  int playerSkin = 0;
  int gameDiff = 0;  ///< the host's difficulty number

  /// Fills the row from the room's properties; false for a room that no vehicle of the catalogue
  /// can join.
  bool fill(const Room& room);
  void btnJoin();
};

/// The co-op lobby: connects to the co-op rooms of the region and lists those open to joiners.
class MissionPanelController final : public Component {
 public:
  std::string gameVersion;
  Ref<Object> roomListPanel;
  Ref<MC_RoomItemPanelController> roomItem;  ///< an inactive row, cloned for each room
  std::vector<Ref<MC_RoomItemPanelController>> roomList;

  void OnReceivedRoomListUpdate();
  void QuitScene();

 private:
  void onStart() override;
};

}  // namespace skyrend
