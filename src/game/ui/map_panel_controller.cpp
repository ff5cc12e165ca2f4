/*
 * Formats the session's completion bonus into a static string, which keeps its old amount until
 * the next call.
 */
#include "game/ui/map_panel_controller.h"

#include "engine/core.h"
#include "game/core/profile/global_game_session.h"

namespace skyrend {

void MapPanelController::UpdateTotalReceivedBonus() {
  strTotalReceivedBonus =
      fmt::format("Total Received Bonus: {} XP", GlobalGameSession::my_completion_bonus);
}

}  // namespace skyrend
