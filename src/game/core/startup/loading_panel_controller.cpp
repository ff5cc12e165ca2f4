#include "game/core/startup/loading_panel_controller.h"

#include "engine/core.h"
#include "engine/render/curtain.h"
#include "engine/ui/text.h"
#include "game/core/global.h"

namespace skyrend {

COMPONENT(LoadingPanelController, FIELDS(detailText));
STATICS(LoadingPanelController, detailLoadingText);

void LoadingPanelController::onEnable() {
  detailLoadingText.clear();
  // A battle's loading is mostly waits, which only a server needs to have taken their real time.
  if (const auto curtain = get<Curtain>()) curtain->hurry = !Global::playOnlineMode;
}

void LoadingPanelController::onFrame() { detailText->text = detailLoadingText; }

}  // namespace skyrend
