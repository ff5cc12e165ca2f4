#pragma once

#include "engine/core.h"

namespace skyrend {

class CampaignGameplayManager;

/// Decides a bombing campaign: the city against the bomber force.
class CampaignHamburgVictoryCondition final : public Component {
 public:
  Ref<CampaignGameplayManager> campaignGameplayManager;
  float allies_win_building_destroy_percent = 50;  ///< of the Axis buildings are left, or fewer
  float allies_win_max_day = 100;
  float axis_win_bomber_destroy_percent = 10;  ///< of the Allied bombers are left, or fewer

 private:
  void onStart() override { repeat("CheckWinningCondition", 10, 5); }
  void CheckWinningCondition();
  void declareWinner(int side, const char* toTheWinner, const char* toTheLoser);
};

}  // namespace skyrend
