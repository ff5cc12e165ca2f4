/*
 * Leads a co-op mission through its stages, one active at a time. The controller switches a stage
 * on and broadcasts StartStage; the stage's own controller shows the objective lines and, after a
 * delay, broadcasts StartStageWorker to the components that watch for the stage's end. These send
 * LaunchNextStage back up, which switches the stage off and the next one on. The current index is
 * kept in the room's MC_Stage property, where a later joiner finds its starting point. The opening
 * stage also holds play until enough joiners have come.
 */
#include "game/modes/online/mc_mission_stages.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/tactical_map.h"
#include "game/modes/online/panel_wait_for_player_controller.h"
#include "game/modes/online/peer_word.h"
#include "game/modes/referee_manager.h"

namespace skyrend {
namespace {

constexpr float kMissionStart = 15;  // s after the mission began on a device
constexpr float kWorkerDelay = 5;    // s after the objective lines
constexpr float kLateClose = 60;     // s the room stays open for more joiners
constexpr float kUnPausePeriod = 3;  // s
constexpr int kUnPauseCalls = 100;
constexpr float kWideMarkRadius = 3000;  // m: the highlighters' usual nearest mark
constexpr float kCoopMarkRadius = 25;    // m: co-op players see marks on units close by

void waitForPlayers() {
  // Time stops even when the scene has no waiting panel.
  Clock::setScale(0);
  if (const Ref<PanelWaitForPlayerController> panel =
          Scene::first<PanelWaitForPlayerController>()) {
    panel->StartWaitForPlayer();
  }
}

}  // namespace

COMPONENT(MC_MissionController, FIELDS(Stages, currentStageIndex),
          MESSAGES(LaunchNextStage, SlowStart), UNSENT(SetRoomStage));
COMPONENT(MC_MissionStageController, FIELDS(mySide, stage_desc),
          MESSAGES(StartStage, _StartStageWorker));
COMPONENT(MC_MissionStageOpenRoomToJoin,
          FIELDS(room_max_player_count, min_new_join_player_allow, max_new_join_player_allow,
                 room_text_desc, map_desc, joiner_equipment, joiner_type, joiner_team_id,
                 joiner_engine_upgrade, joiner_loadout_id, joiner_misc_upgrade, ignore_next_stage,
                 newJoinPlayerCount, isStage_0, unPauseCounter),
          MESSAGES(SetStage_0, StartStageWorker, PhotonPlayerConnected, OnPlayerLeft, SlowUpdate,
                   SlowCloseRoom, KeepUnPause100Times));
COMPONENT(MC_MissionStageWaypoint, FIELDS(mySide));
COMPONENT(MC_MissionStageScoreAchieve, FIELDS(minimum_score, mySide),
          MESSAGES(StartStageWorker, CheckScore));

void MC_MissionController::onCreate() {
  // All stages start switched off; SlowStart and LaunchNextStage switch them on.
  for (const Ref<Object> stage : Stages) {
    if (stage) stage->setActive(false);
  }
  // The host alone opens the room, to the few it was made for: the public directory would show it
  // to everyone.
  if (const Ref<Object> flightEnv = Scene::findTagged("FlightEnvironment")) {
    flightEnv->send("StopAnnouncing");
  }
}

void MC_MissionController::onStart() {
  for (const Ref<HUDHightLightScript> marks : Scene::all<HUDHightLightScript>(Search::All)) {
    // Only marks still at the usual radius are narrowed; one with its own setting keeps it.
    if (marks->minRadius == kWideMarkRadius) marks->minRadius = kCoopMarkRadius;
  }
  if (const Ref<RefereeManager> referee = Scene::first<RefereeManager>()) {
    referee->DisableRefereeManager();
  }
  callAfter("SlowStart", kMissionStart);
}

void MC_MissionController::SlowStart() {
  if (Realtime::isMaster()) {
    currentStageIndex = 0;
    if (Stages.empty() || !Stages[0]) return;
    Stages[0]->setActive(true);
    // Sent before StartStage, so the room-opening worker already knows it is in the first stage
    // when it starts.
    Stages[0]->broadcast("SetStage_0");
    Stages[0]->broadcast("StartStage");
    SetRoomStage();
    return;
  }
  const std::optional<int> stage = property<int>(Realtime::roomProperties(), "MC_Stage");
  // The index comes from the room, so a missing, out-of-range or empty stage leaves this device
  // without one.
  if (!stage || !indexFromPeer("MC_Stage", *stage, Stages.size()) || !Stages[*stage]) return;
  currentStageIndex = *stage;
  Stages[*stage]->setActive(true);
  Stages[*stage]->broadcast("StartStage");
  // The host is held in stage 0, so a device that joins there waits too.
  if (*stage == 0) waitForPlayers();
}

void MC_MissionController::LaunchNextStage() {
  if (currentStageIndex >= 0 && std::cmp_less(currentStageIndex, Stages.size()) &&
      Stages[currentStageIndex]) {
    Stages[currentStageIndex]->setActive(false);
  }
  ++currentStageIndex;
  // Past the last stage, or at an empty slot, nothing is started and the room keeps the last index
  // published.
  if (std::cmp_greater_equal(currentStageIndex, Stages.size()) || !Stages[currentStageIndex]) {
    return;
  }
  Stages[currentStageIndex]->setActive(true);
  Stages[currentStageIndex]->broadcast("StartStage");
  SetRoomStage();
}

void MC_MissionController::SetRoomStage() {
  Realtime::setRoomProperties({{"MC_Stage", currentStageIndex}});
}

Routine MC_MissionStageController::StartStage() {
  // Players of the other side return here, so this stage's workers never start on their devices.
  if (mySide != Global::playerSide) co_return;
  MissionTexts::strMapObjective = join(stage_desc, "\n\n");
  sendUp("showTexts", stage_desc);
  while (NaviText::isBusy) co_await seconds(1);
  // The delay counts from the moment the text display is free, not from the start of the stage.
  callAfter("_StartStageWorker", kWorkerDelay);
}

void MC_MissionStageController::_StartStageWorker() { broadcast("StartStageWorker"); }

void MC_MissionStageOpenRoomToJoin::SetStage_0() {
  // Without this message ignore_next_stage keeps its set value, by default true, and closing the
  // room does not advance the chain.
  ignore_next_stage = false;
  isStage_0 = true;
}

void MC_MissionStageOpenRoomToJoin::StartStageWorker() {
  OpenRoom();
  repeat("SlowUpdate", 1, 1);
}

void MC_MissionStageOpenRoomToJoin::OpenRoom() {
  if (!Realtime::isMaster()) return;
  Realtime::changeRoom({.open = true, .visible = true, .maxPlayers = room_max_player_count});
  Realtime::setRoomProperties({
      {"room_desc", room_text_desc},
      {"map_desc", map_desc},
      {"joiner_team_id", joiner_team_id},
      {"joiner_loadout_id", joiner_loadout_id},
      {"joiner_engine_upgrade", joiner_engine_upgrade},
      {"joiner_misc_upgrade", joiner_misc_upgrade},
      {"joiner_equipment", joiner_equipment},
      {"joiner_type", std::string(enumName(joiner_type))},
      {"SelectedMissionPrefabName", Global::SelectedMissionPrefabName},
      {"min_new_join_player_allow", min_new_join_player_allow},
  });
  if (isStage_0) waitForPlayers();
}

void MC_MissionStageOpenRoomToJoin::SlowUpdate() {
  const Room* room = Realtime::room();
  const bool roomForMore = room && room->playerCount < room->maxPlayers;
  // Waiting goes on only while all four conditions hold. With both limits at 1, the first joiner
  // makes 1 < 1 false and play resumes; a full room ends the wait as well.
  if (newJoinPlayerCount < min_new_join_player_allow &&
      newJoinPlayerCount < max_new_join_player_allow && roomForMore && Realtime::isMaster()) {
    return;
  }
  CloseRoom();
  cancel("SlowUpdate");
  if (!ignore_next_stage) sendUp("LaunchNextStage");
}

void MC_MissionStageOpenRoomToJoin::PhotonPlayerConnected(Ref<Player> /*player*/) {
  ++newJoinPlayerCount;
  // Checked at once, without waiting for the next tick of the timer.
  SlowUpdate();
}

void MC_MissionStageOpenRoomToJoin::OnPlayerLeft(Ref<Player> /*player*/) { --newJoinPlayerCount; }

void MC_MissionStageOpenRoomToJoin::CloseRoom() {
  // Only the master opened the room and paused for it, so on other devices this does nothing.
  if (!Realtime::isMaster()) return;
  Clock::setScale(1);
  Audio::setPaused(false);
  if (const Ref<PanelWaitForPlayerController> panel =
          Scene::first<PanelWaitForPlayerController>()) {
    panel->StopWaitForPlayer();
  }
  repeat("KeepUnPause100Times", kUnPausePeriod, kUnPausePeriod);
  const Room* room = Realtime::room();
  const bool roomForMore = room && room->playerCount < room->maxPlayers;
  // With a minimum of 1, a maximum of 3 and 4 places, the first joiner resumes play with 2 players
  // in the room, which stays open another 60 s. A third joiner would reach the maximum and close
  // it at once.
  if (roomForMore && newJoinPlayerCount < max_new_join_player_allow) {
    callAfter("SlowCloseRoom", kLateClose);
  } else {
    SlowCloseRoom();
  }
}

void MC_MissionStageOpenRoomToJoin::SlowCloseRoom() {
  // This may run a minute after it was scheduled, when the player has perhaps left the room.
  if (Realtime::inRoom()) Realtime::changeRoom({.open = false, .visible = false});
}

void MC_MissionStageOpenRoomToJoin::KeepUnPause100Times() {
  sendUp("UnPauseGame");
  // 100 calls, 3 s apart, keep sending the request for about five minutes.
  if (++unPauseCounter >= kUnPauseCalls) cancel("KeepUnPause100Times");
}

void MC_MissionStageOpenRoomToJoin::onDisable() {
  // Covers a stage switched off while still waiting: the clock runs again and the room gets
  // closed.
  CloseRoom();
  cancel("SlowUpdate");
}

void MC_MissionStageWaypoint::onTriggerEnter(Collider& other) {
  if (other.object().tag() == "Player" && mySide == Global::playerSide) sendUp("LaunchNextStage");
}

void MC_MissionStageScoreAchieve::StartStageWorker() {
  // Only the side that plays the stage keeps watch on the score.
  if (mySide == Global::playerSide) repeat("CheckScore", 1, 1);
}

void MC_MissionStageScoreAchieve::CheckScore() {
  // Compares my_score as it stands; points earned before this stage are not subtracted.
  if (GlobalGameSession::my_score < minimum_score) return;
  // Cancelled before reporting, so one stage cannot launch two successors.
  cancel("CheckScore");
  sendUp("LaunchNextStage");
}

}  // namespace skyrend
