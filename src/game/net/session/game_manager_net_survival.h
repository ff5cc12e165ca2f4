#pragma once

#include "engine/core.h"
#include "services/realtime/room.h"

namespace skyrend {

/// The room logic of every battle, offline too: picks the room and the side, has the map loaded,
/// and finds the spot at which the player spawns.
class GameManagerNETSurvival final : public Component {
 public:
  static inline std::string join_room_name;  ///< a co-op room to join at the next search

  Ref<Object> mapPanel;  ///< where a spawn location is picked
  Ref<Object> unClickablePanel;
  Ref<Object> uiInFlightPanel;
  Ref<Object> uiLoadingPanel;
  Ref<Object> uiRoomSelectPanel;
  int mySpawnSpotID = 0;  ///< used when the room has no "SpawnIndex"
  bool isGameStarted = false;

  /// Whether a quick match may put the chosen vehicle into that room.
  static bool suitsQuickMatch(const Room& room);
  void RPC_SpawnPlayerAt(int index);

 private:
  void onStart() override { showLoading(true); }

  void GameConnect();
  void CreateNewRoom();
  Routine SpawnPlayerNow();
  void ReSpawnPlayer();
  void SpawnPlayerLate();
  void TurnOffLoadingPanel();
  void SlowMessage();
  void GameStop() { showLoading(true); }

  void OnReceivedRoomListUpdate();
  void OnJoinedRoom();
  void OnJoinRoomFailed(int code);
  void OnCreateRoomFailed();
  void OnPlayerLeft(Ref<Player> player);

  void joinQuickMatch();
  void joinCoopRoom();
  void publishMap() const;
  void spawnAt(Object& spot, int index);
  void offerLocations();
  void showLoading(bool shown);

  bool createdOwnRoom = false;
  bool roomRequested = false;  ///< a join or a create awaits the server's answer
};

}  // namespace skyrend
