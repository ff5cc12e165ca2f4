/*
 * In realistic play the warning is hidden once at start and the component then removes itself, so
 * onFrame cannot show it again.
 */
#include "game/cockpit/gauges/text_stall_controller.h"

#include "game/core/global_game_play_interface.h"

namespace skyrend {

COMPONENT(TextStallController, FIELDS(GO_textStall));
STATICS(TextStallController, show);

void TextStallController::onStart() {
  if (!playingRealistic()) return;
  GO_textStall->setActive(false);
  setEnabled(false);
  destroy();
}

}  // namespace skyrend
