#pragma once

#include "engine/core.h"

namespace skyrend {

/// One short objective: destroy its targets within the time, or hold out until the time is up. Each
/// player's copy judges the result from its own targets, and pays the winners a bonus.
class SubMissionManager final : public Component {
 public:
  static inline std::string new_objective = "\n\nNew objective will start shortly.";
  static inline std::string mission_accomplished = "Objective Achieved!" + new_objective;
  static inline std::string mission_ended = "Objective Failed!" + new_objective;
  static inline std::string mission_bonus = "Objective Completion Bonus: +";
  /// The battle score when the last bonus was paid.
  static inline int prevCompletionBonusFactor = 0;

  std::vector<std::string> missionDescs_side_1;
  std::vector<std::string> missionDescs_side_2;
  std::vector<Ref<Object>> targetsToDestroy;
  float victoryPercent = 100;       ///< % of targets destroyed that reaches the objective
  float currentPercent = 0;         ///< % of targets destroyed, or of the time without targets
  float currentPercentDisplay = 0;  ///< % of the way to the objective
  int victorySide = 1;              ///< the attackers, whose objective it is
  float totalTargetCount = 0;
  int mission_time_lapse_minute = 30;
  Ref<Object> tAutoFillTargetsParent;  ///< when set, its children are the targets
  std::vector<Ref<Object>> targetMarkers;
  int i_timer = 0;  ///< s on the mission clock

  void SetTimeLapse(int _timer) { i_timer = _timer; }
  void DisableMarkers();
  void MissionEnding();
  /// Takes the children of `tAutoFillTargetsParent` as the targets.
  void fillTargets();

 private:
  void onCreate() override { fillTargets(); }
  void onEnable() override;
  void SlowEnable();
  void TimeLapse();
  void CheckResult();
  void PlayerReceiveBonus();
  void LateDestroy();

  bool attacking() const;
  float timeShare() const;
  int aliveTargets() const;

  int mission_time_lapse_seconds = 0;
  std::string str;
  float prevPercent = 0;
  int bonus = 0;  ///< XP
  int latestScore = 0;
};

}  // namespace skyrend
