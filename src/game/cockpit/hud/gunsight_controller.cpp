/*
 * Hands the aim point to the first HUD panel in the scene, at start and on each ActiveGunsight
 * message; realistic play leaves the panel's reference untouched.
 */
#include "game/cockpit/hud/gunsight_controller.h"

#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/core/global_game_play_interface.h"

namespace skyrend {

COMPONENT(GunsightController, FIELDS(tGunAim), MESSAGES(ActiveGunsight));

void GunsightController::ActiveGunsight() {
  if (playingRealistic()) return;
  if (const auto hud = Scene::first<HUDPanel_controller>()) {
    hud->white_Rectile_driver_transform = tGunAim;
  }
}

}  // namespace skyrend
