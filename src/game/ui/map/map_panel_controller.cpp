#include "game/ui/map/map_panel_controller.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/core/profile/global_game_session.h"

namespace skyrend {

COMPONENT(MapPanelController, FIELDS(txtObjectives));
STATICS(MapPanelController, strMapObjective, strObjectiveCompletion, strObjectiveBonus,
        strRefuelBonus, strMissionTimelapse, strTotalReceivedBonus);

void MapPanelController::Clear() {
  strMapObjective = strObjectiveCompletion = strObjectiveBonus = "";
  strRefuelBonus = strMissionTimelapse = strTotalReceivedBonus = "";
}

void MapPanelController::UpdateTotalReceivedBonus() {
  strTotalReceivedBonus =
      fmt::format("Total Received Bonus: {} XP", GlobalGameSession::my_completion_bonus);
}

void MapPanelController::onFrame() {
  txtObjectives->text = join(std::array{strMapObjective, strObjectiveCompletion, strObjectiveBonus,
                                        strRefuelBonus, strMissionTimelapse, strTotalReceivedBonus},
                             "\n\n");
}

}  // namespace skyrend
