/*
 * Copies a static text to the label every frame, so its writers need no reference to the panel.
 */
#include "game/ui/loading_panel_controller.h"

#include "engine/core.h"
#include "engine/ui/text.h"

namespace skyrend {

COMPONENT(LoadingPanelController, FIELDS(detailText));
STATICS(LoadingPanelController, detailLoadingText);

void LoadingPanelController::onFrame() { detailText->text = detailLoadingText; }

}  // namespace skyrend
