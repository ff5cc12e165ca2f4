/*
 * Joins the six static mission texts into one label each frame, with a blank line between them, so
 * that code which sets them needs no reference to the panel.
 */
#include "game/ui/map/map_panel_controller.h"

#include "engine/core.h"
#include "engine/ui/text.h"

namespace skyrend {

COMPONENT(MapPanelController, FIELDS(txtObjectives));
STATICS(MapPanelController, strMapObjective, strObjectiveCompletion, strObjectiveBonus,
        strRefuelBonus, strMissionTimelapse, strTotalReceivedBonus);

void MapPanelController::onFrame() {
  txtObjectives->text = join(std::array{strMapObjective, strObjectiveCompletion, strObjectiveBonus,
                                        strRefuelBonus, strMissionTimelapse, strTotalReceivedBonus},
                             "\n\n");
}

}  // namespace skyrend
