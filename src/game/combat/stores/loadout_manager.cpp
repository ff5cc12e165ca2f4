/*
 * After a delay this activates one loadout and switches the others off. The owner's copy picks it
 * from its settings and sends the id up; a remote copy waits for UpdateLoadOutConfig.
 */
#include "game/combat/stores/loadout_manager.h"

#include "game/combat/weapons_manager.h"
#include "game/core/global.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(LoadoutManager,
          FIELDS(loadouts, isRemote, configID, isAI, AIWeaponIndex, defaultWeapons, delayTime),
          MESSAGES(SetAIAircraft, SetAIWeapon, UpdateLoadOutConfig, InitialStateSync, SlowStart));

void LoadoutManager::onStart() {
  configID = isAI ? AIWeaponIndex : Global::loadoutConfigID;
  callAfter("SlowStart", delayTime);
}

void LoadoutManager::SlowStart() {
  // If no id has been announced yet, this switches all loadouts off until one arrives.
  if (isRemote) return fit(announcedID_);
  fit(configID);
  if (loadouts.empty()) return;
  loadouts[configID]->object().parent()->broadcast("ReLoad");
  // Sent after fit, which has already brought configID into range.
  if (!isAI) sendUp("SetLoadoutConfig", configID);
}

void LoadoutManager::UpdateLoadOutConfig(int id) {
  if (isRemote) fit(announcedID_ = id);
}

Routine LoadoutManager::InitialStateSync() {
  if (isRemote) co_return;
  co_await seconds(delayTime);
  sendUp("SetLoadoutConfig", configID);
}

void LoadoutManager::fit(std::optional<int> id) {
  Ref<WeaponsManager> chosen;
  if (id && !loadouts.empty()) {
    // With three loadouts, ids 0 to 2 are kept, while 3 or -1 becomes 0.
    configID = *id >= 0 && *id < std::ssize(loadouts) ? *id : 0;
    chosen = loadouts[configID];
    // They move first, so that the manager finds them below itself when it wakes.
    for (const Ref<Object> weapon : defaultWeapons) {
      if (weapon) weapon->setParent(chosen->object());
    }
  }
  for (const Ref<WeaponsManager> loadout : loadouts) {
    if (loadout != chosen) loadout->object().setActive(false);
  }
  show(chosen, true);
}

}  // namespace skyrend
