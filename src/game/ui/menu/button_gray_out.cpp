/*
 * Greys a menu button and its pictures through two broadcast messages. The arcade controller sends
 * the grey one whenever it is enabled and, a second later, the one that the shared arcade flag
 * calls for.
 */
#include "game/ui/menu/button_gray_out.h"

#include "engine/core.h"
#include "engine/ui/button.h"
#include "game/core/global_game_play_interface.h"

namespace skyrend {

COMPONENT(ButtonGrayOut, FIELDS(AircraftImage, AircraftText, trans_value),
          MESSAGES(ButtonGrayed, ButtonEnabled));
COMPONENT(ArcadeButtonController, MESSAGES(SlowEnable));

void ButtonGrayOut::setUsable(bool usable) {
  for (const Ref<Box> piece : {AircraftImage, AircraftText}) {
    // Either piece may be unset, but the object itself must have a Button.
    if (piece) piece->opacity = usable ? 1 : trans_value;
  }
  get<Button>()->interactive = usable;
}

void ArcadeButtonController::onEnable() {
  broadcast("ButtonGrayed");
  callAfter("SlowEnable", 1);
}

void ArcadeButtonController::SlowEnable() {
  broadcast(GlobalGamePlayInterface::allowToPlayInArcadeMode ? Name("ButtonEnabled")
                                                             : Name("ButtonGrayed"));
}

}  // namespace skyrend
