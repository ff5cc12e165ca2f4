/*
 * Empties the shared mission texts and words the total bonus from the session's current figure.
 * The text is a copy, so a later change of the bonus shows only after another update.
 */
#include "game/core/tactical_map.h"

#include <fmt/format.h>

#include "game/core/profile/global_game_session.h"

namespace skyrend {

void MissionTexts::Clear() {
  strMapObjective = strObjectiveCompletion = strObjectiveBonus = "";
  strRefuelBonus = strMissionTimelapse = strTotalReceivedBonus = "";
}

void MissionTexts::UpdateTotalReceivedBonus() {
  strTotalReceivedBonus =
      fmt::format("Total Received Bonus: {} XP", GlobalGameSession::my_completion_bonus);
}

}  // namespace skyrend
