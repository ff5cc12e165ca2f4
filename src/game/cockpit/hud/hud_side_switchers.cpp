/*
 * Keeps two searches looking at the right unit layers, whichever side the player is on. A
 * repeating tick in the base reads Global::playerSide and hands the two masks, swapped for the
 * other side, to the subclass's assign. As the tick goes on, a later change of side is followed
 * too.
 */
#include "game/cockpit/hud/hud_side_switchers.h"

#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/hud_labels.h"
#include "game/core/global.h"
#include "game/core/settings/global_network.h"

namespace skyrend {

COMPONENT(SideSwitcher, FIELDS(USAlayer, NVAlayer), MESSAGES(SlowUpdate));
COMPONENT(HUDSideSwitcher, BASE(SideSwitcher), FIELDS(friendlyHiLight, enemyHiLight));
COMPONENT(HUDSideSwitcher1, BASE(SideSwitcher), FIELDS(friendlyHiLight, enemyHiLight));

void SideSwitcher::SlowUpdate() {
  if (Global::playerSide == kAllies) assign(USAlayer, NVAlayer);
  if (Global::playerSide == kAxis) assign(NVAlayer, USAlayer);
}

void HUDSideSwitcher::onStart() {
  // Under the no-HUD rule the base's onStart is skipped, so the tick never begins and assign is
  // not called on the destroyed marks.
  if (!GlobalNetwork::isNoHUD) return SideSwitcher::onStart();
  if (friendlyHiLight) friendlyHiLight->destroy();
  if (enemyHiLight) enemyHiLight->destroy();
}

void HUDSideSwitcher::assign(LayerMask friends, LayerMask enemies) {
  if (friendlyHiLight) friendlyHiLight->layerMask = friends;
  if (enemyHiLight) enemyHiLight->layerMask = enemies;
}

void HUDSideSwitcher1::assign(LayerMask friends, LayerMask enemies) {
  friendlyHiLight->layerMask = friends;
  enemyHiLight->layerMask = enemies;
}

}  // namespace skyrend
