/*
 * Checks at intervals whether either side has met its goal, from the counts and day that the
 * campaign manager holds. It passes the winner with a text for each side to one method, which
 * picks the text and outcome for the player's side and has the manager end the campaign.
 */
#include "game/modes/campaign/campaign_hamburg_victory_condition.h"

#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/modes/campaign/campaign_gameplay_manager.h"

namespace skyrend {
namespace {

// Gives the share still left, not the share destroyed: 12 of 40 is 30. An unused force, -1 of -1,
// comes out as 100.
float percent(int count, int total) {
  return static_cast<float>(count) * 100 / static_cast<float>(total);
}

}  // namespace

COMPONENT(CampaignHamburgVictoryCondition,
          FIELDS(campaignGameplayManager, allies_win_building_destroy_percent, allies_win_max_day,
                 axis_win_bomber_destroy_percent),
          MESSAGES(CheckWinningCondition));

void CampaignHamburgVictoryCondition::CheckWinningCondition() {
  const CampaignGameplayManager& campaign = *campaignGameplayManager;
  const float axis_building_percent =
      percent(campaign.axis_building_count, campaign.axis_building_total);
  const float allies_bomber_percent =
      percent(campaign.allies_bomber_count, campaign.allies_bomber_total);

  // This is tested first, so the Allies win when both goals are met at the same check. The limits
  // count as met: exactly half the buildings left is enough at the default of 50, as is reaching
  // the last day.
  if (axis_building_percent <= allies_win_building_destroy_percent ||
      campaign.day() >= allies_win_max_day) {
    declareWinner(kAllies, "The enemy is no longer able to withstand the pressure!",
                  "Our beloved city has been destroyed!");
  } else if (allies_bomber_percent <= axis_win_bomber_destroy_percent) {
    declareWinner(kAxis, "The enemy has lost their bomber force!",
                  "Too many allied bombers have been destroyed.");
  }
}

void CampaignHamburgVictoryCondition::declareWinner(int side, const char* toTheWinner,
                                                    const char* toTheLoser) {
  // The outcome is stored from the player's view, so the same winner is a win for one side and a
  // loss for the other. A player on neither side ends nothing.
  if (Global::playerSide == side) {
    campaignGameplayManager->EndCampaign(fmt::format("{}\nVictory belongs to us!", toTheWinner),
                                         CampaignSave::Outcome::Won);
  } else if (Global::playerSide == opposingSide(side)) {
    campaignGameplayManager->EndCampaign(
        fmt::format("{}\nThe enemy has won this campaign!", toTheLoser),
        CampaignSave::Outcome::Lost);
  }
}

}  // namespace skyrend
