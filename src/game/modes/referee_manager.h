#pragma once

#include "engine/core.h"
#include "game/core/battle_tally.h"

namespace skyrend {

class MissionTextsPanel;
class RoomStats;
class Bar;
class Text;

/// Judges a team battle by victory points. While one side leads, the other loses strength in
/// proportion to the lead; the first side at no strength loses. The master client's strengths rule,
/// and it alone declares the result, one master after the other as they leave.
class RefereeManager final : public Component, public BattleTally {
 public:
  bool showInstructionTexts = true;
  bool noVictoryWhenOtherSideQuit = false;  ///< an empty opposing side then wins nothing
  Ref<MissionTextsPanel> mapPanelController;
  Ref<Bar> blueSlider;  ///< the own side's strength, 1 at full
  Ref<Bar> redSlider;   ///< the opposing side's
  Ref<Text> blueKillCount;
  Ref<Text> redKillCount;
  Ref<RoomStats> roomStats;
  float side1_percent = 1;   ///< strength of the Allies; may fall below 0
  float side2_percent = 1;   ///< of the Axis
  int side1_kill_count = 0;  ///< victory points in the last cycle, friendly kills included
  int side2_kill_count = 0;

  void StartRefereeManager();
  void DisableRefereeManager();
  void RPC_RequestUpdateSidePercentage(float side1, float side2);
  int getKillCount(int side, const std::string& type) const;

 private:
  void onCreate() override;
  void SlowStart();
  void SlowUpdate();
  void VictoryCheck(float s1, float s2);
  void ReportVictory();
  void ReportLost();
  void QuitGame();
  void UpdateSlider();
  void judgeAsMaster();

  float healthLoseSpeed = 0.0002f;  ///< strength lost a cycle for each point of lead
  bool airSupremeReported = false;
};

}  // namespace skyrend
