#pragma once

#include "engine/core.h"
#include "engine/device/device.h"
#include "services/realtime/room.h"

namespace skyrend {

class CameraManager;

/// Drives one battle from its first frame back to the menus: connects or goes offline, makes the
/// player's proxy where the room logic says, and leaves on "GameStop" or on any disconnection.
class GameManager final : public Component, public AppListener {
 public:
  Ref<Object> terrainGameObj;  ///< goes at "GameStop"; the loaded map stays to the end
  Ref<CameraManager> cameraManager;
  Ref<Object> player;      ///< the proxy made last
  bool isRestart = false;  ///< leaving reloads the scene instead

  /// The callsign, and the squadron's tag if there is one.
  static std::string onlineName();
  /// A new id for the next connection: a random number and the seconds since the start.
  static std::string newUserId();

 private:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void onSuspended(bool suspended) override;

  void GameStart();
  void ClearedToSpawn(Ref<Object> spot);
  void GameStop();
  void LateGameStop();
  void PlayerDestroyed();
  void TouchTap(const std::string& source);
  void AccelerometerCalibrate() { tellPlayer("AccelerometerCalibrate"); }
  void GamePause() { tellPlayer("GamePause"); }
  void GameResume() { tellPlayer("GameResume"); }

  void OnDisconnected();
  void OnFailedToConnect(DisconnectCause cause);
  void OnConnectionLost(DisconnectCause cause);
  void OnJoinRoomFailed(int code);
  void OnCreateRoomFailed(int code);

  void connect();
  void tellPlayer(Name message);

  std::string gameVersion;
  double pauseTime = 0;  ///< s on the wall clock
  int pauseCount = 0;
};

/// The view in which every life begins: from outside, unless the rules forbid that.
void selectOpeningView(Ref<CameraManager> cameras);

}  // namespace skyrend
