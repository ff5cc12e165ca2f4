/*
 * Keeps one random objective running on a map, the same for each player in the room. Every 10 s
 * the master's SlowUpdate starts a new one if none is left and sends out its clock. Calls travel
 * through the NetworkView of SubMissionManagerNET, which checks who sent them or who should answer
 * and passes them to the SubMissionLoader in the scene. Methods of the two classes that share a
 * name are the two ends of that path. A client asks for the current objective when it starts.
 */
#include "game/modes/online/sub_mission_loader.h"

#include "game/modes/campaign/campaign_select_item_control.h"
#include "game/modes/online/peer_word.h"
#include "game/modes/online/sub_mission_manager.h"
#include "game/modes/referee_manager.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kFirstCycle = 5;  // s, after the loader's own delay
constexpr float kCycle = 10;      // s

}  // namespace

COMPONENT(SubMissionLoader,
          FIELDS(subMissionPrefabs, supportElementPrefab, currentMission, currentMissionID,
                 initialDelay, disableMarker, activate_when_AI_counter_equal_or_more_than),
          MESSAGES(SlowUpdate, RPC_LoadSubMission, RPC_RequestMasterSync, RPC_RequestTimelapseSync,
                   RequestTimelapseSync),
          UNSENT(InitiateNewMission));
STATICS(SubMissionLoader, lastMissionLoaded);
COMPONENT(SubMissionManagerNET, MESSAGES(RPC_RequestMasterSync, RPC_LoadSubMission,
                                         RPC_RequestTimelapseSync, RPC_SetTimelapse));

void SubMissionLoader::onCreate() {
  if (supportElementPrefab) supportElementPrefab->setActive(false);
  for (const Ref<Object> prefab : subMissionPrefabs) {
    if (prefab) prefab->setActive(false);
  }
}

void SubMissionLoader::onStart() {
  const int factor = CampaignSelectItemControl::AI_max_count_factor;
  logInfo("AI count factor: {}", factor);
  // Below the threshold nothing is started, and the referee goes on judging the battle. With a
  // threshold of 8, a factor of 7 stops here.
  if (factor < activate_when_AI_counter_equal_or_more_than) return;
  SubMissionManager::prevCompletionBonusFactor = 0;
  if (const Ref<RefereeManager> referee = Scene::first<RefereeManager>()) {
    referee->DisableRefereeManager();
  }
  repeat("SlowUpdate", initialDelay + kFirstCycle, kCycle);
  if (Realtime::inRoom() && !Realtime::isMaster() && view()) {
    view()->call("RPC_RequestMasterSync", Realtime::master(), Realtime::localPlayer());
  }
}

// Empty when the scene has no partner; callers then load locally or send nothing.
Ref<NetworkView> SubMissionLoader::view() const {
  const Ref<SubMissionManagerNET> partner = Scene::first<SubMissionManagerNET>();
  return partner ? partner->get<NetworkView>() : nullptr;
}

void SubMissionLoader::SlowUpdate() {
  if (!Realtime::isMaster()) return;
  if (!currentMission) InitiateNewMission();
  RPC_RequestTimelapseSync();
}

void SubMissionLoader::InitiateNewMission() {
  const int count = static_cast<int>(subMissionPrefabs.size());
  if (count == 0) return;
  sendUp("ClearAllData");
  int index = randomInt(0, count);
  // A repeat of the last pick moves on by one: with three prefabs and 2 picked again, the index
  // becomes 0. A single prefab does come again, as (0 + 1) % 1 is 0.
  if (index == lastMissionLoaded) index = (index + 1) % count;
  lastMissionLoaded = index;
  if (!Realtime::inRoom() || !view()) return RPC_LoadSubMission(index);
  // CallTarget::All includes the master, whose own copy loads by this call too.
  view()->call("RPC_LoadSubMission", CallTarget::All, index);
}

void SubMissionLoader::RPC_LoadSubMission(int i) {
  if (!indexFromPeer("RPC_LoadSubMission", i, subMissionPrefabs.size()) || !subMissionPrefabs[i]) {
    return;
  }
  // Kept for RPC_RequestMasterSync, which sends it to players who join later.
  currentMissionID = i;
  if (currentMission) currentMission->destroy();
  Object& mission = subMissionPrefabs[i]->clone(&object());
  mission.setLocalPosition({});
  currentMission = mission;
  // Activated only once in place, since this sets off SubMissionManager::onEnable and its timers.
  mission.setActive(true);
  if (disableMarker) mission.broadcast("DisableMarkers");
  if (supportElementPrefab) {
    Object& support = supportElementPrefab->clone(&mission);
    support.setLocalPosition({});
    support.setActive(true);
  }
}

void SubMissionLoader::RPC_RequestMasterSync(Ref<Player> sender) {
  if (!currentMission || !view() || !sender) return;
  view()->call("RPC_LoadSubMission", sender, currentMissionID);
}

// Serves both the 10 s cycle and a client's request; the answer goes to all the others, not only
// to the one who asked.
void SubMissionLoader::RPC_RequestTimelapseSync() {
  if (!currentMission || !view()) return;
  if (const Ref<SubMissionManager> manager = currentMission->get<SubMissionManager>()) {
    view()->call("RPC_SetTimelapse", CallTarget::Others, manager->i_timer);
  }
}

void SubMissionLoader::RequestTimelapseSync() {
  if (Realtime::inRoom() && view()) view()->call("RPC_RequestTimelapseSync", Realtime::master());
}

Ref<SubMissionLoader> SubMissionManagerNET::loader() {
  if (!loader_) loader_ = Scene::first<SubMissionLoader>();
  return loader_;
}

void SubMissionManagerNET::RPC_RequestMasterSync(Ref<Player> /*requester*/) {
  // The reply goes to whoever asked, whatever player the call names.
  if (Realtime::isMaster() && loader()) loader()->RPC_RequestMasterSync(Realtime::sender());
}

void SubMissionManagerNET::RPC_LoadSubMission(int i) {
  if (fromMaster("RPC_LoadSubMission") && loader()) loader()->RPC_LoadSubMission(i);
}

void SubMissionManagerNET::RPC_RequestTimelapseSync() {
  if (Realtime::isMaster() && loader()) loader()->RPC_RequestTimelapseSync();
}

void SubMissionManagerNET::RPC_SetTimelapse(int seconds) {
  if (fromMaster("RPC_SetTimelapse") && loader()) loader()->broadcast("SetTimeLapse", seconds);
}

}  // namespace skyrend
