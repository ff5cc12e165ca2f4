/*
 * Judges a room battle by draining the sides' strength until one reaches zero. Every 3 s
 * SlowUpdate reads both sides' points from the room's properties and drains the side with fewer,
 * on each player's device. The master first sends its own percentages, which overwrite the
 * others', and checks for a winner. A result closes the room, shows its text and leaves the battle
 * 5 s later through QuitGame, while airSupremeReported keeps it from being judged twice.
 * SubMissionLoader removes the referee on maps where sub-missions take over.
 */
#include "game/modes/referee_manager.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/settings/global_language.h"
#include "game/core/show.h"
#include "game/core/tactical_map.h"
#include "game/modes/online/peer_word.h"
#include "game/modes/online/room_closing.h"
#include "game/net/session/room_item_controller.h"

namespace skyrend {
namespace {

constexpr float kFirstCycle = 20;       // s after the referee is made
constexpr float kCycle = 3;             // s
constexpr float kObjectiveDelay = 15;   // s after a spawn
constexpr float kQuitDelay = 5;         // s after the result
constexpr float kArcadeDecided = 0.5f;  // strength at which an Arcade room takes no one more

}  // namespace

COMPONENT(RefereeManager,
          FIELDS(showInstructionTexts, noVictoryWhenOtherSideQuit, mapPanelController, blueSlider,
                 redSlider, blueKillCount, redKillCount, roomStats, side1_percent, side2_percent,
                 side1_kill_count, side2_kill_count, healthLoseSpeed, airSupremeReported),
          MESSAGES(StartRefereeManager, RPC_RequestUpdateSidePercentage, SlowStart, SlowUpdate,
                   QuitGame),
          CALLED(DisableRefereeManager));
STATICS(RefereeManager, side1_kill_count_extra, side2_kill_count_extra);

void RefereeManager::onCreate() {
  MissionTexts::Clear();
  // Statics outlive the referee, so the extra points of the battle before are cleared.
  side1_kill_count_extra = 0;
  side2_kill_count_extra = 0;
  repeat("SlowUpdate", kFirstCycle, kCycle);
}

void RefereeManager::StartRefereeManager() {
  if (Realtime::offline()) {
    show(blueSlider, false);
    show(redSlider, false);
    return;
  }
  // Each spawn doubles it again, so the pace of such a room grows with its master's spawns.
  const std::string room = Realtime::inRoom() ? toLower(Realtime::room()->name) : "";
  if (contains(room, "tank") || contains(room, "naval")) healthLoseSpeed *= 2;
  callAfter("SlowStart", kObjectiveDelay);
}

void RefereeManager::SlowStart() {
  if (!showInstructionTexts) return;
  const std::string objective = GlobalLanguage::String(GlobalLanguage::REFEREE_OBJECTIVE);
  sendUp("showText", objective);
  MissionTexts::strMapObjective = objective;
}

void RefereeManager::SlowUpdate() {
  if (!Realtime::inRoom()) return;
  // The master judges before this cycle's loss is taken, so it sends and tests the values left by
  // the cycle before.
  if (Realtime::isMaster()) judgeAsMaster();

  side1_kill_count = getKillCount(1, "victory_point") + side1_kill_count_extra;
  side2_kill_count = getKillCount(2, "victory_point") + side2_kill_count_extra;
  // Only the side with fewer points loses: at 12 to 9 and a speed of 0.5, side 2 loses 1.5 this
  // cycle and side 1 nothing. At a draw neither does.
  side1_percent -=
      healthLoseSpeed * static_cast<float>(std::max(side2_kill_count - side1_kill_count, 0));
  side2_percent -=
      healthLoseSpeed * static_cast<float>(std::max(side1_kill_count - side2_kill_count, 0));
  UpdateSlider();
}

void RefereeManager::judgeAsMaster() {
  get<NetworkView>()->call("RPC_RequestUpdateSidePercentage", CallTarget::Others, side1_percent,
                           side2_percent);
  VictoryCheck(side1_percent, side2_percent);
  const Room& room = *Realtime::room();
  const bool decided = side1_percent <= kArcadeDecided || side2_percent <= kArcadeDecided;
  // An easy room takes no one more once a side is down to 0.5 or the room is full. Testing
  // room.open keeps the change from being sent again every 3 s.
  if (room.open && playingEasy() && (decided || room.playerCount >= room.maxPlayers)) {
    closeAndHideRoom();
  }
}

int RefereeManager::getKillCount(int side, const std::string& type) const {
  // For side 1 this reads side_1_victory_point. A property not set yet counts as 0.
  const std::string key = fmt::format("side_{}_{}", side, type);
  return property<int>(Realtime::roomProperties(), key).value_or(0);
}

void RefereeManager::VictoryCheck(float s1, float s2) {
  if (airSupremeReported) return;
  const int mySide = Global::playerSide;
  // An empty enemy side is a win only in a closed room; while it is open, opponents may still
  // join.
  if (!Realtime::room()->open && playingEasy() && !noVictoryWhenOtherSideQuit && roomStats) {
    const bool opponentsGone = (mySide == kAllies && roomStats->side_2_count == 0) ||
                               (mySide == kAxis && roomStats->side_1_count == 0);
    if (opponentsGone) return ReportVictory();
  }
  if (s1 > 0 && s2 > 0) return;
  airSupremeReported = true;
  if (s1 == s2) return;  // a tie: nobody is told anything, and nothing is judged any more
  // Should both be at or below zero, the higher one wins: -0.2 beats -1.4.
  const int winner = s1 > s2 ? kAllies : kAxis;
  if (mySide == winner) {
    ReportVictory();
  } else {
    ReportLost();
  }
}

void RefereeManager::ReportVictory() {
  closeAndHideRoom();
  airSupremeReported = true;
  GlobalGameSession::my_victories = 1;
  sendUp("showText", GlobalLanguage::String(GlobalLanguage::VICTORY_TO_OUR_TEAM));
  callAfter("QuitGame", kQuitDelay);
}

void RefereeManager::ReportLost() {
  closeAndHideRoom();
  airSupremeReported = true;
  sendUp("showText", GlobalLanguage::String(GlobalLanguage::BATTLE_LOST));
  callAfter("QuitGame", kQuitDelay);
}

void RefereeManager::QuitGame() {
  GlobalGameSession::displaySummaryPanel = true;
  GlobalGameSession::save();
  sendUp("GameStop");
}

void RefereeManager::UpdateSlider() {
  // Blue shows the player's own side and red the enemy: for an Axis player blue takes
  // side2_percent.
  const bool allied = Global::playerSide == kAllies;
  if (blueSlider) blueSlider->value = allied ? side1_percent : side2_percent;
  if (redSlider) redSlider->value = allied ? side2_percent : side1_percent;
  if (blueKillCount) blueKillCount->text = toText(allied ? side1_kill_count : side2_kill_count);
  if (redKillCount) redKillCount->text = toText(allied ? side2_kill_count : side1_kill_count);
}

void RefereeManager::RPC_RequestUpdateSidePercentage(float side1, float side2) {
  constexpr std::string_view kCall = "RPC_RequestUpdateSidePercentage";
  // A NaN would survive each later subtraction and make the comparisons with zero false, so
  // neither value is taken unless both are finite.
  if (!fromMaster(kCall) || !finiteFromPeer(kCall, side1) || !finiteFromPeer(kCall, side2)) return;
  side1_percent = side1;
  side2_percent = side2;
}

// SubMissionLoader::onStart calls this. The sliders are hidden because nothing here updates them
// once the referee is gone.
void RefereeManager::DisableRefereeManager() {
  show(blueSlider, false);
  show(redSlider, false);
  destroy();
}

}  // namespace skyrend
