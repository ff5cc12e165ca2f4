/*
 * Drops bombs by holding the fire button of one weapons manager after another, for a time chosen
 * by the mode.
 */
#include "game/combat/sights/auto_drop_bombs.h"

#include "game/combat/weapons_manager.h"

namespace skyrend {

COMPONENT(AutoDropBombs, FIELDS(dropAllButtonHold_time, weaponMans), MESSAGES(AutoBombDrop_Action));

Routine AutoDropBombs::AutoBombDrop_Action(int mode) {
  const std::array holdTimes{0.1f, 0.4f, dropAllButtonHold_time};
  // Modes 0, 1 and 2 index the times; others do nothing.
  if (mode < 0 || mode >= std::ssize(holdTimes)) co_return;
  for (const Ref<WeaponsManager> manager : weaponMans) {
    if (!manager || !manager->object().active()) continue;
    manager->broadcast("TouchHold", "tapFire");
    co_await seconds(holdTimes[mode]);
    // The manager may have gone during the wait, hence the second check.
    if (manager) manager->broadcast("TouchRelease", "tapFire");
  }
}

// Releases every manager, held or not, so no button stays down.
void AutoDropBombs::onDisable() {
  for (const Ref<WeaponsManager> manager : weaponMans) {
    if (manager) manager->broadcast("TouchRelease", "tapFire");
  }
}

}  // namespace skyrend
