#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraMover;
class NetworkView;
class Player;

/// Plays a room's missions one after the other, each chosen at random by the master client and
/// loaded by every player after a count-down of a few seconds.
class Dyn_MissionManagerNetwork final : public Component {
 public:
  std::vector<Template> MissionPrefabs;
  int missionIndex = 0;  ///< of the mission that runs or comes next
  Ref<Object> currentMission;
  Ref<CameraMover> uiCam;

  Routine missionManager_OnJoinedRoom();
  void missionManager_CountDown(int count);
  void missionManager_LoadMission(int missionIndx);
  void missionManager_RequestLoadMission(Ref<Player> requester);
  Routine MissionSuccess();
  Routine MissionFailed();
  void MissionReload();
  void showMissionSuccess() {}
  void showMissionFailed() {}
  void PlayerDestroyed();

 private:
  void onStart() override;
  void CountDown();

  Routine concluded(Name showCall);
  void startCountDown();
  void callAll(Name call, int argument);

  int countDownTime = 5;  ///< s; none with a single mission
  int countDown = 0;      ///< s left
  Ref<Object> FlightEnv;
  Ref<NetworkView> view;
};

/// On the object that carries the flight's network view: turns the dynamic missions' calls into
/// messages for the components below it, and for the object tagged "XTrash".
class Dyn_MissionPhotonView final : public Component {
 public:
  void RPC_CountDown(int count);
  void RPC_LoadMission(int missionIndx);
  void RPC_RequestLoadMission(Ref<Player> requester);
  void RPC_showMissionSuccess();
  void RPC_showMissionFailed();
  void RPC_SimDamagaDestroyed(const std::string& path);
  void RPC_RequestObjectStates(Ref<Player> requester, const std::string& root);
  void RPC_SyncInitStatus(const std::string& path);
  void PhotonNetworkJoinedRoom();
  void PlayerDestroyed();

 private:
  void onStart() override;
  template <class... Args>
  void relay(Name message, Args&&... args);

  Ref<Object> XTrash;
};

}  // namespace skyrend
