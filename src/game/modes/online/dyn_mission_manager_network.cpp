/*
 * Runs a room's dynamic missions in a loop led by the master client: count-down, load, result,
 * pause, next random choice. The master sends each step as a network call, Dyn_MissionPhotonView
 * turns it into a message on every device, and the manager there carries it out, so master and
 * clients share one path. Outside a room the count-down calls the same handlers directly. Loaded
 * missions become children of the manager, which is how their results, sent upwards, reach it.
 */
#include "game/modes/online/dyn_mission_manager_network.h"

#include "game/cockpit/cameras/menu_cameras.h"
#include "game/modes/online/peer_word.h"

namespace skyrend {
namespace {

constexpr float kJoinDelay = 10;   // s after a spawn
constexpr float kShowDelay = 5;    // s after a result
constexpr float kNextDelay = 10;   // s after that
constexpr int kStopAfterLoss = 4;  // the UI camera's stop once the player's vehicle is lost

}  // namespace

COMPONENT(Dyn_MissionManagerNetwork, FIELDS(MissionPrefabs, missionIndex, currentMission, uiCam),
          MESSAGES(missionManager_OnJoinedRoom, missionManager_CountDown,
                   missionManager_LoadMission, missionManager_RequestLoadMission, MissionSuccess,
                   MissionFailed, showMissionSuccess, showMissionFailed, PlayerDestroyed,
                   CountDown));
COMPONENT(Dyn_MissionPhotonView,
          MESSAGES(RPC_CountDown, RPC_LoadMission, RPC_RequestLoadMission, RPC_showMissionSuccess,
                   RPC_showMissionFailed, RPC_SimDamagaDestroyed, RPC_RequestObjectStates,
                   RPC_SyncInitStatus, PhotonNetworkJoinedRoom, PlayerDestroyed));

void Dyn_MissionManagerNetwork::onStart() {
  const int count = static_cast<int>(MissionPrefabs.size());
  if (count == 1) countDownTime = 0;
  // Every device draws a number, but loading a mission overwrites it with the index that was sent.
  missionIndex = count > 0 ? randomInt(0, count) : 0;
  if (const Ref<Object> camera = Scene::findTagged("UICamera")) uiCam = camera->get<CameraMover>();
  FlightEnv = Scene::findTagged("FlightEnvironment");
  if (FlightEnv) view = FlightEnv->get<NetworkView>();
}

Routine Dyn_MissionManagerNetwork::missionManager_OnJoinedRoom() {
  co_await seconds(kJoinDelay);
  // Tested after the wait, so it is the master of that moment who starts the count-down; the
  // others ask for the mission index.
  if (Realtime::isMaster()) {
    logInfo("I'm MasterClient, I gonna start mission.");
    startCountDown();
  } else if (view) {
    view->call("RPC_RequestLoadMission", Realtime::master(), Realtime::localPlayer());
  }
}

void Dyn_MissionManagerNetwork::startCountDown() {
  countDown = countDownTime;
  // Drops a count-down still in progress, so two timers never decrement the same counter.
  cancel("CountDown");
  repeat("CountDown", 1, 1);
}

void Dyn_MissionManagerNetwork::callAll(Name call, int argument) {
  if (view) view->call(call, CallTarget::All, argument);
}

void Dyn_MissionManagerNetwork::CountDown() {
  logInfo("New mission will start in {} seconds.", countDown);
  if (Realtime::inRoom()) {
    // The call goes to all devices, this one included, so the handler is not called directly as
    // well.
    callAll("RPC_CountDown", countDown);
  } else {
    missionManager_CountDown(countDown);
  }
  // From 5 the ticks announce 5, 4, 3, 2 and 1, and the mission loads on the fifth tick. With a
  // single mission the counter starts at 0, so the first tick announces 0 and loads.
  if (--countDown > 0) return;
  cancel("CountDown");
  if (Realtime::inRoom()) {
    callAll("RPC_LoadMission", missionIndex);
  } else {
    missionManager_LoadMission(missionIndex);
  }
}

void Dyn_MissionManagerNetwork::missionManager_CountDown(int count) {
  if (FlightEnv) {
    FlightEnv->broadcast("showText", fmt::format("New mission will start in {} seconds.", count));
  }
}

void Dyn_MissionManagerNetwork::missionManager_LoadMission(int missionIndx) {
  // The index comes from another device, so it is checked against the local list before the old
  // mission is removed; a rejected one changes nothing.
  if (!indexFromPeer("RPC_LoadMission", missionIndx, MissionPrefabs.size())) return;
  if (const Ref<Object> previous = Scene::findTagged("LoadedMission")) previous->destroy();
  // Networked AI units are removed by the master alone, not by each device in turn.
  if (Realtime::isMaster() && Realtime::inRoom()) {
    for (const Name tag : {Name("SIDE_1_AI_NETWORK"), Name("SIDE_2_AI_NETWORK")}) {
      for (const Ref<Object> unit : Scene::allTagged(tag)) Realtime::destroy(*unit);
    }
  }
  // Kept on every device, so whoever is master later can tell a joiner which mission is running.
  missionIndex = missionIndx;
  const Template& mission = MissionPrefabs[missionIndx];
  Object& made = mission.instantiate(&object());
  // The template root's pose is used as an offset from this object, its new parent.
  made.setLocalPose(mission.root().localPosition(), mission.root().localRotation());
  currentMission = made;
}

void Dyn_MissionManagerNetwork::missionManager_RequestLoadMission(Ref<Player> requester) {
  if (Realtime::isMaster() && view && requester) {
    view->call("RPC_LoadMission", requester, missionIndex);
  }
}

Routine Dyn_MissionManagerNetwork::MissionSuccess() { return concluded("RPC_showMissionSuccess"); }
Routine Dyn_MissionManagerNetwork::MissionFailed() { return concluded("RPC_showMissionFailed"); }

// Runs on each device that gets the result. The show call goes out after 5 s and MissionReload
// follows at 15 s; a 5 s count-down then loads the next mission about 20 s after the result.
Routine Dyn_MissionManagerNetwork::concluded(Name showCall) {
  co_await seconds(kShowDelay);
  if (Realtime::isMaster() && Realtime::inRoom() && view) view->call(showCall, CallTarget::All);
  co_await seconds(kNextDelay);
  MissionReload();
}

void Dyn_MissionManagerNetwork::MissionReload() {
  // Every device arrives here, but only the master goes on, so the room gets one choice. The draw
  // may repeat the mission just played.
  if (!Realtime::isMaster() || MissionPrefabs.empty()) return;
  missionIndex = randomInt(0, static_cast<int>(MissionPrefabs.size()));
  logInfo("I'm MasterClient, I gonna start a new mission.");
  startCountDown();
}

void Dyn_MissionManagerNetwork::PlayerDestroyed() {
  if (uiCam) uiCam->SetCurrentPos(kStopAfterLoss);
}

void Dyn_MissionPhotonView::onStart() { XTrash = Scene::findTagged("XTrash"); }

template <class... Args>
void Dyn_MissionPhotonView::relay(Name message, Args&&... args) {
  // The arguments are passed on unmoved here and forwarded only in the last call; forwarding them
  // twice could hand XTrash emptied strings.
  broadcast(message, args...);
  if (XTrash) XTrash->broadcast(message, std::forward<Args>(args)...);
}

void Dyn_MissionPhotonView::RPC_CountDown(int count) {
  // Count-downs, loads and history replays are accepted only from the master, who alone leads the
  // mission loop.
  if (fromMaster("RPC_CountDown")) relay("missionManager_CountDown", count);
}

void Dyn_MissionPhotonView::RPC_LoadMission(int missionIndx) {
  if (fromMaster("RPC_LoadMission")) relay("missionManager_LoadMission", missionIndx);
}

void Dyn_MissionPhotonView::RPC_RequestLoadMission(Ref<Player> /*requester*/) {
  // The answer goes to whoever asked, whatever player the call names.
  relay("missionManager_RequestLoadMission", Realtime::sender());
}

void Dyn_MissionPhotonView::RPC_showMissionSuccess() { broadcast("showMissionSuccess"); }
void Dyn_MissionPhotonView::RPC_showMissionFailed() { broadcast("showMissionFailed"); }

void Dyn_MissionPhotonView::RPC_SimDamagaDestroyed(const std::string& path) {
  // Not limited to the master, because any device can be the one that reports a loss.
  relay("static_sync_SimDamagaDestroyed", path);
}

void Dyn_MissionPhotonView::RPC_RequestObjectStates(Ref<Player> /*requester*/,
                                                    const std::string& root) {
  relay("static_sync_RequestObjectStates", root);
}

void Dyn_MissionPhotonView::RPC_SyncInitStatus(const std::string& path) {
  if (fromMaster("RPC_SyncInitStatus")) relay("static_sync_SyncInitStatus", path);
}

void Dyn_MissionPhotonView::PhotonNetworkJoinedRoom() { relay("missionManager_OnJoinedRoom"); }

void Dyn_MissionPhotonView::PlayerDestroyed() {
  if (XTrash) XTrash->broadcast("PlayerDestroyed");
}

}  // namespace skyrend
