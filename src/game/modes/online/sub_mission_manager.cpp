/*
 * Runs one objective from its appearance to its removal on each player's device. onEnable resets
 * the texts and, 15 s later, SlowEnable starts two repeating calls: TimeLapse counts the clock
 * each second and CheckResult measures progress every 5 s. Either can call MissionEnding, which
 * decides between victory and defeat for the local side, schedules the bonus and has the object
 * destroyed 45 s later. Messages sent upwards, such as the request for the master's clock, go to
 * the objects above, where SubMissionLoader sits.
 */
#include "game/modes/online/sub_mission_manager.h"

#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/tactical_map.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kObjectiveDelay = 15;  // s after the sub-mission appears
constexpr float kFirstCheck = 10;      // s after the objective
constexpr float kCheck = 5;            // s
constexpr float kBonusDelay = 5;       // s after a win
constexpr float kRemovalDelay = 45;    // s after the result
constexpr int kXpPerPoint = 100;

}  // namespace

COMPONENT(SubMissionManager,
          FIELDS(missionDescs_side_1, missionDescs_side_2, targetsToDestroy, victoryPercent,
                 currentPercent, currentPercentDisplay, victorySide, totalTargetCount,
                 mission_time_lapse_minute, tAutoFillTargetsParent, targetMarkers, i_timer, bonus),
          MESSAGES(SetTimeLapse, DisableMarkers, SlowEnable, TimeLapse, CheckResult,
                   PlayerReceiveBonus, LateDestroy));
STATICS(SubMissionManager, prevCompletionBonusFactor);

void SubMissionManager::fillTargets() {
  if (!tAutoFillTargetsParent) return;
  targetsToDestroy.clear();
  for (Object* child : tAutoFillTargetsParent->children()) targetsToDestroy.emplace_back(child);
}

void SubMissionManager::onEnable() {
  MissionTexts::strMapObjective = new_objective;
  MissionTexts::strObjectiveCompletion.clear();
  // The count stays fixed while targets fall, as CheckResult divides by it.
  // SubMissionAutoFillTarget sets it again if it fills the list later.
  totalTargetCount = static_cast<float>(targetsToDestroy.size());
  mission_time_lapse_seconds = mission_time_lapse_minute * 60;
  callAfter("SlowEnable", kObjectiveDelay);
}

void SubMissionManager::SlowEnable() {
  // A client's copy starts its clock at 0 when it loads, so it asks for the master's.
  if (!Realtime::isMaster()) sendUp("RequestTimelapseSync");
  const auto& lines = Global::playerSide == kAllies ? missionDescs_side_1 : missionDescs_side_2;
  str = join(lines, "\n\n");
  sendUp("showTexts", lines);
  MissionTexts::strMapObjective = str;
  repeat("CheckResult", kFirstCheck, kCheck);
  repeat("TimeLapse", 1, 1);
}

void SubMissionManager::TimeLapse() {
  const int remaining = mission_time_lapse_seconds - i_timer;
  MissionTexts::strMissionTimelapse =
      fmt::format("Mission Time Lapse - {:02}:{:02}", remaining / 60, remaining % 60);
  // The clock shows 00:00 at the limit and the objective ends on that same call: with a limit of
  // 1800 s, the one that makes i_timer 1801.
  if (++i_timer <= mission_time_lapse_seconds) return;
  cancel("TimeLapse");
  // Kills after the time is up decide nothing more.
  cancel("CheckResult");
  i_timer = 0;
  MissionEnding();
}

bool SubMissionManager::attacking() const { return Global::playerSide == victorySide; }

float SubMissionManager::timeShare() const {
  // Without a time limit the share counts as full, which also avoids dividing by zero.
  if (mission_time_lapse_seconds <= 0) return 100;
  return static_cast<float>(i_timer) / static_cast<float>(mission_time_lapse_seconds) * 100;
}

// A target that is gone, or that has no SimDamagablePart on it or below it, counts as destroyed.
int SubMissionManager::aliveTargets() const {
  int alive = 0;
  for (const Ref<Object> target : targetsToDestroy) {
    if (!target) continue;
    Ref<SimDamagablePart> part = target->get<SimDamagablePart>();
    if (!part) part = target->getBelow<SimDamagablePart>();
    if (part && part->health_percent > 0) ++alive;
  }
  return alive;
}

void SubMissionManager::CheckResult() {
  if (totalTargetCount > 0) {
    // With 8 targets and 2 alive this gives 75; a victoryPercent of 75 is then met and displayed
    // as 100%.
    currentPercent = (1 - static_cast<float>(aliveTargets()) / totalTargetCount) * 100;
  } else if (mission_time_lapse_seconds > 0) {
    // Nothing until the time is up: only a whole limit held counts.
    const int limitsHeld = i_timer / mission_time_lapse_seconds;
    currentPercent = static_cast<float>(limitsHeld) * 100;
  } else {
    currentPercent = 0;
  }
  // A hold-out objective has no share to reach: its progress is the time held.
  currentPercentDisplay = victoryPercent > 0 ? currentPercent / victoryPercent * 100 : timeShare();

  latestScore = GlobalGameSession::my_score;
  // Pays only for score gained since the last bonus: 7 now and 4 then make 300 XP.
  bonus = (latestScore - prevCompletionBonusFactor) * kXpPerPoint;
  MissionTexts::strObjectiveBonus = fmt::format("Objective Completion Bonus: \n{} XP", bonus);

  std::string text;
  if (attacking()) {
    text = fmt::format("Objective Completion: {}%", roundToInt(currentPercentDisplay));
    if (currentPercent > prevPercent) {
      sendUp("showText", text);
      prevPercent = currentPercent;
    }
  } else {
    text = fmt::format("Objective Completion: {}%", roundToInt(timeShare()));
  }
  MissionTexts::strObjectiveCompletion = text;

  if (victoryPercent > 0 && currentPercent >= victoryPercent) {
    cancel("CheckResult");
    MissionEnding();
  }
}

void SubMissionManager::MissionEnding() {
  const bool reached = victoryPercent <= currentPercent;
  // Attackers win by reaching the objective, the other side by its not being reached: at 40% of a
  // needed 75%, false == false is a win for the defenders.
  const bool won = reached == attacking();
  const std::string& result = won ? mission_accomplished : mission_ended;
  sendUp("showText", result);
  MissionTexts::strMapObjective = result;
  if (won) callAfter("PlayerReceiveBonus", kBonusDelay);
  callAfter("LateDestroy", kRemovalDelay);
}

void SubMissionManager::PlayerReceiveBonus() {
  if (bonus == 0) return;
  sendUp("showText", mission_bonus + toText(bonus) + " XP");
  GlobalGameSession::my_completion_bonus += bonus;
  GlobalGameSession::save();
  MissionTexts::UpdateTotalReceivedBonus();
  bonus = 0;
  // Moves the mark so that the same score is not paid twice. A loss never gets here, so its points
  // count towards the next win.
  prevCompletionBonusFactor = latestScore;
}

void SubMissionManager::LateDestroy() {
  broadcast("RPC_Destroyed");
  object().destroy();
}

void SubMissionManager::DisableMarkers() {
  for (const Ref<Object> marker : targetMarkers) {
    if (marker) marker->setActive(false);
  }
}

}  // namespace skyrend
