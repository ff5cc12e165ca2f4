/*
 * Decides when a dynamic mission is over and keeps the destruction of its static objects alike on
 * all devices. The controller rescans the primary targets every two seconds and, after a first
 * minute, reports a result as soon as one side has none left. The sync component names each loss
 * as "group/child", sends it through the flight's network view and records it in history. A late
 * device asks the master for that history and removes the same children.
 */
#include "game/modes/online/dyn_mission_controller.h"

#include "game/core/behaviours/markers.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kObjectiveDelay = 2;  // s
constexpr float kScan = 2;            // s
constexpr float kFirstDecision = 60;  // s after the mission began
constexpr float kReplayDelay = 1;     // s after a group of objects appears

}  // namespace

COMPONENT(Dyn_MissionController,
          FIELDS(mySide, enable, gameDist, missionObjective, side_1_primary_counter,
                 side_2_primary_counter, run_once),
          MESSAGES(MissionSuccess, MissionFailed, DisplayMissionObjective, SlowUpdate1,
                   SlowUpdate2));
COMPONENT(Dyn_MissionStaticSyncNetwork, FIELDS(history),
          MESSAGES(SimDamageDestroyed, static_sync_SimDamagaDestroyed, InitMission,
                   static_sync_RequestObjectStates, static_sync_SyncInitStatus));

void Dyn_MissionController::onCreate() {
  // Content of another edition is switched off here, before onStart, so its timers never start and
  // both result handlers ignore their messages.
  if (gameDist != GlobalDist::gameDist) enable = false;
}

void Dyn_MissionController::onStart() {
  if (!enable) return;
  FlightEnv = Scene::findTagged("FlightEnvironment");
  repeat("SlowUpdate1", 0, kScan);
  // SlowUpdate1 starts at once and this only after 60 s, so the lists have been filled before an
  // empty one can be taken for a defeat.
  repeat("SlowUpdate2", kFirstDecision, kScan);
  callAfter("DisplayMissionObjective", kObjectiveDelay);
}

void Dyn_MissionController::DisplayMissionObjective() {
  if (FlightEnv) FlightEnv->broadcast("showTexts", missionObjective);
}

void Dyn_MissionController::SlowUpdate1() {
  using Type = ObjectInfo::ObjectiveType;
  // Rebuilt from nothing on each scan, so targets that no longer exist drop out without any
  // message.
  primaryTarget_side_1_List.clear();
  primaryTarget_side_2_List.clear();
  for (const Ref<ObjectInfo> info : Scene::all<ObjectInfo>()) {
    if (info->myObjectiveType == Type::PrimarySide1) primaryTarget_side_1_List.push_back(info);
    if (info->myObjectiveType == Type::PrimarySide2) primaryTarget_side_2_List.push_back(info);
  }
  side_1_primary_counter = static_cast<int>(primaryTarget_side_1_List.size());
  side_2_primary_counter = static_cast<int>(primaryTarget_side_2_List.size());
}

void Dyn_MissionController::SlowUpdate2() {
  if (!primaryTarget_side_1_List.empty() && !primaryTarget_side_2_List.empty()) return;
  // An empty side 1 list gives the win to kAxis, also when both lists are empty. With 0 targets on
  // side 1 and 3 on side 2, a mission whose mySide is kAxis succeeds.
  const int winner = primaryTarget_side_1_List.empty() ? kAxis : kAllies;
  const Name result = winner == mySide ? Name("MissionSuccess") : Name("MissionFailed");
  // Stops the timer before reporting, so the next tick cannot announce a second result.
  cancel("SlowUpdate2");
  object().sendUpRequired(result);
  object().broadcastRequired(result);
}

void Dyn_MissionController::MissionSuccess() {
  if (!enable) return;
  sendUp("showTexts", std::vector<std::string>{"Main Objective Accomplished!", "Return to base."});
  if (!run_once) {
    // Set before counting, so a repeated message adds no second victory.
    run_once = true;
    GlobalGameSession::my_victories += 1;
  }
  MissionConclude();
}

void Dyn_MissionController::MissionFailed() {
  if (!enable) return;
  sendUp("showTexts", std::vector<std::string>{"Main Objective Failed!", "Return to base."});
  MissionConclude();
}

void Dyn_MissionController::MissionConclude() { object().destroy(); }

void Dyn_MissionStaticSyncNetwork::onStart() {
  findView();
  t = object();
  // A player who loads the mission after others asks the master what is already gone.
  if (Realtime::inRoom() && !Realtime::isMaster()) callAfter("InitMission", kReplayDelay);
}

void Dyn_MissionStaticSyncNetwork::findView() {
  if (const Ref<Object> flightEnv = Scene::findTagged("FlightEnvironment")) {
    view = flightEnv->get<NetworkView>();
  }
}

void Dyn_MissionStaticSyncNetwork::SimDamageDestroyed(Ref<Object> source) {
  // A loss without a source, or of the group object itself, names no child and is not shared.
  if (!source || source.get() == &object()) return;
  if (view && Realtime::inRoom()) {
    view->call("RPC_SimDamagaDestroyed", CallTarget::Others,
               object().name() + "/" + source->name());
  }
  // Recorded even outside a room or without a view; the master answers late joiners from this
  // list.
  history.push_back(source->name());
}

void Dyn_MissionStaticSyncNetwork::static_sync_SimDamagaDestroyed(const std::string& source_path) {
  DestroyMyObject(source_path, true);
}

void Dyn_MissionStaticSyncNetwork::DestroyMyObject(const std::string& source_path,
                                                   bool willExplode) {
  const std::string_view path = source_path;
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return;
  if (path.substr(0, slash) != object().name()) return;
  std::string_view childName = path.substr(slash + 1);
  // For "Depot/Tank1/Turret" the first slash is at 5, the group is "Depot" and the child "Tank1";
  // anything deeper is cut off. Groups with another name have already returned.
  childName = childName.substr(0, childName.find('/'));
  Object* child = nullptr;
  for (Object* candidate : object().children()) {
    if (candidate->name() == childName && !candidate->doomed()) {
      child = candidate;
      break;
    }
  }
  // A loss already applied here finds no living child of that name, so it ends without a second
  // history entry.
  if (!child) return;
  if (willExplode) {
    // A live loss goes through the child's own damage handling; a replayed one just removes the
    // child.
    child->broadcast("TotalDamage");
  } else {
    child->destroy();
  }
  history.emplace_back(childName);
}

void Dyn_MissionStaticSyncNetwork::InitMission() {
  if (!view) findView();
  if (Realtime::isMaster() || !view) return;
  logInfo("Mission request state sync");
  view->call("RPC_RequestObjectStates", Realtime::master(), Realtime::localPlayer(),
             object().name());
}

void Dyn_MissionStaticSyncNetwork::static_sync_RequestObjectStates(const std::string& source) {
  // The request reaches every group below the relay, and only the one it names answers.
  if (source != object().name() || !view) return;
  for (const std::string& entry : history) {
    // Sent to all other devices, not just the one that asked; those without that child drop it in
    // DestroyMyObject.
    view->call("RPC_SyncInitStatus", CallTarget::Others, object().name() + "/" + entry);
  }
}

void Dyn_MissionStaticSyncNetwork::static_sync_SyncInitStatus(const std::string& source_path) {
  logInfo("state sync received:{}", source_path);
  DestroyMyObject(source_path, false);
}

}  // namespace skyrend
