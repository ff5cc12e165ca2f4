/*
 * Carries a battle through its stages by broadcasts. onStart loads the settings and sends
 * "GameStart", whose handler either connects or goes offline and reports the joined room itself.
 * The room logic answers with "ClearedToSpawn", on which the player's proxy is made. Leaving goes
 * through a disconnection to OnDisconnected, which loads the next scene.
 */
#include "game/net/session/game_manager.h"

#include <random>

#include "game/cockpit/cameras/camera_manager.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/profile/player_squadron.h"
#include "game/core/sea_level.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/settings/global_input.h"
#include "game/core/settings/global_network.h"
#include "game/core/tagged.h"
#include "game/net/session/global_game_play_region_controller.h"
#include "game/net/session/lobby.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr int kLongestCallsign = 20;
constexpr double kLongestPause = 6;  // s
constexpr int kPausesAllowed = 3;

}  // namespace

COMPONENT(GameManager, FIELDS(terrainGameObj, cameraManager, player, isRestart),
          MESSAGES(GameStart, ClearedToSpawn, GameStop, LateGameStop, PlayerDestroyed, TouchTap,
                   AccelerometerCalibrate, GamePause, GameResume, OnDisconnected, OnFailedToConnect,
                   OnConnectionLost, OnJoinRoomFailed, OnCreateRoomFailed));

void selectOpeningView(Ref<CameraManager> cameras) {
  if (!cameras) return;
  cameras->ActiveCamera(GlobalNetwork::isNoOutsideView ? CameraManager::kCockpit
                                                       : CameraManager::kOutside);
}

std::string GameManager::onlineName() {
  // The callsign is cut to 20 characters before the tag is added, so the tag stays whole. "Falcon"
  // with the tag "abc" gives "Falcon << ABC >>".
  const std::string callsign =
      firstCharacters(GlobalPilotProfile::profileCallsign, kLongestCallsign);
  const std::string& tag = PlayerSquadron::myUnitTag;
  return tag.empty() ? callsign : callsign + " << " + toUpper(tag) + " >>";
}

std::string GameManager::newUserId() {
  // Not from the game's own stream: two games started with one seed would draw one id, and the
  // room server lets a user id into a room only once.
  static std::mt19937 device{std::random_device()()};
  return toText(std::uniform_int_distribution(-100000, 99999)(device)) + "_" + toText(Clock::now());
}

// Ends a connection left from before, ahead of the new one that GameStart may open.
void GameManager::onCreate() { Realtime::disconnect(); }

void GameManager::onStart() {
  gameVersion = Global::composeGameVersion();
  GlobalGameSession::reset();
  // The settings have to be loaded before "GameStart" goes out, because connecting and choosing
  // the view happen in its handlers.
  GlobalPilotProfile::_LoadSettings();
  GlobalGraphics::_LoadSettings();
  GlobalInput::_LoadSettings();
  broadcast("GameStart");
}

void GameManager::onDestroy() { Global::PreviousSceneName = Scene::name(); }

void GameManager::GameStart() {
  // Comes before the connection is opened because the room logic raises the loading panel on it.
  // Offline, "OnJoinedRoom" follows at once and would otherwise be handled first.
  broadcast("GameConnect");
  if (Global::playOnlineMode) {
    connect();
  } else {
    Realtime::goOffline();
    // With no server to report a joined room, the message is sent from here, so offline battles
    // run through the same room logic.
    broadcast("OnJoinedRoom");
  }
  selectOpeningView(cameraManager);
}

void GameManager::connect() {
  GlobalPilotProfile::_LoadSettings();
  Realtime::localPlayer().name = onlineName();
  // The name, the id and the rates have to be in place before connect is called. The id is drawn
  // anew for each connection.
  Realtime::settings() = {
      .userId = newUserId(),
      .autoJoinLobby = true,
      .sendRate = GlobalNetwork::sendRate,
      .serializeRate = GlobalNetwork::sendRateOnSerialize,
  };
  Realtime::connect(GlobalGamePlayRegionController::selected_region_code, gameVersion);
}

void GameManager::ClearedToSpawn(Ref<Object> spot) {
  // The values sent with the proxy are the spot's position relative to the sea-level origin, and
  // the player's side.
  player = Realtime::instantiate(Global::PlayerAircraftName + "_network", spot->position(),
                                 spot->rotation(),
                                 {spot->position() - seaLevelOrigin(), Global::playerSide});
}

void GameManager::onSuspended(bool suspended) {
  if (!Global::playOnlineMode) return;
  // Returning after more than 6 s disconnects at once. Shorter pauses are counted over the whole
  // battle: the first two are let pass, and the third brings pauseCount to 3 and disconnects too.
  if (suspended) {
    pauseTime = Device::calendarTime();
  } else if (Device::calendarTime() - pauseTime > kLongestPause || ++pauseCount >= kPausesAllowed) {
    Realtime::disconnect();
  }
}

void GameManager::GameStop() {
  // The report is asked for while the connection still stands; leaving follows a second later.
  tellPlayer("CrashReport");
  if (terrainGameObj) terrainGameObj->destroy();
  callAfter("LateGameStop", 1);
}

void GameManager::LateGameStop() {
  // Offline there is no connection whose end would bring OnDisconnected, so it is called directly.
  if (Realtime::offline()) {
    OnDisconnected();
  } else {
    Realtime::disconnect();
  }
}

void GameManager::OnDisconnected() {
  broadcast("DisconnectedFromPhoton");
  // Reading the flag also clears it, so one request leads to one reload.
  if (std::exchange(isRestart, false)) {
    Scene::load(Scene::name());
  } else {
    Scene::load(GlobalGameSession::returnToCoopScene ? "MultiplayerCampaign" : "MainUI");
  }
}

void GameManager::OnFailedToConnect(DisconnectCause cause) {
  logInfo("the battle could not connect: {}", enumName(cause));
  // Without a connection there was no battle to sum up. OnConnectionLost leaves this flag as it
  // is.
  GlobalGameSession::displaySummaryPanel = false;
  NetworkIssueController::networkErrorString = enumName(cause);
}

// The menu says why the battle ended.
void GameManager::OnConnectionLost(DisconnectCause cause) {
  logInfo("the battle lost its connection: {}", enumName(cause));
  NetworkIssueController::networkErrorString = enumName(cause);
}

void GameManager::OnJoinRoomFailed(int code) {
  logInfo("the server refused the room: {}", code);
  // The browser asks again for a passcode that the server refused.
  if (code != RoomError::kWrongPasscode) Realtime::disconnect();
}
void GameManager::OnCreateRoomFailed(int code) {
  logInfo("the server refused to make the room: {}", code);
  Realtime::disconnect();
}

void GameManager::PlayerDestroyed() {
  if (cameraManager) cameraManager->ActiveCamera(CameraManager::kOutside);
}

void GameManager::TouchTap(const std::string& source) {
  // The broadcast comes back to this class's own AccelerometerCalibrate, which passes it to the
  // player's proxy.
  if (source == "tapCenter") broadcast("AccelerometerCalibrate");
}

void GameManager::tellPlayer(Name message) {
  // Before the first spawn there is no proxy, and the message is dropped.
  if (player) player->broadcast(message);
}

}  // namespace skyrend
