#pragma once

#include "engine/core.h"
#include "game/modes/campaign/campaign_records.h"

namespace skyrend {

class CampaignPanelManager;
class SunMoonController;

/// On a campaign's mission: carries both sides' strength and the calendar from battle to battle,
/// and counts off every unit that is destroyed.
class CampaignGameplayManager final : public CampaignStrength, public CampaignForces {
 public:
  static constexpr int kUnused = -1;

  // The strength at the campaign's start.
  int allies_air_total = kUnused;
  int allies_bomber_total = kUnused;
  int allies_ground_total = kUnused;
  int allies_naval_total = kUnused;
  int allies_building_total = kUnused;
  int axis_air_total = kUnused;
  int axis_bomber_total = kUnused;
  int axis_ground_total = kUnused;
  int axis_naval_total = kUnused;
  int axis_building_total = kUnused;
  std::string allies_winning_condition;  ///< in words, for the panel
  std::string axis_winning_condition;

  float day() const;
  const CampaignForces& forcesLeft() const override { return *this; }
  /// Records the end, shows the text and leaves the battle a little later.
  void EndCampaign(const std::string& text, CampaignSave::Outcome outcome);

 private:
  void onStart() override;
  void onFrame() override;
  void LoadData();
  void InitData();
  void restore(const CampaignGameplayData& state);
  void SaveData();
  void AutoSave_1min() { SaveData(); }
  void UpdateUI();
  void QuitGame();

  // Each comes with the side of the unit that was destroyed.
  void AIR_kill(int side) { countOff(side, allies_air_count, axis_air_count); }
  void BOMBER_kill(int side) { countOff(side, allies_bomber_count, axis_bomber_count); }
  void GND_kill(int side) { countOff(side, allies_ground_count, axis_ground_count); }
  void NAV_kill(int side) { countOff(side, allies_naval_count, axis_naval_count); }
  void BUILDING_kill(int side) { countOff(side, allies_building_count, axis_building_count); }
  void countOff(int side, int& allies, int& axis);

  CampaignSave save_;
  Ref<CampaignPanelManager> panelManager;
  Ref<SunMoonController> sunMoonController;
};

}  // namespace skyrend
