/*
 * Keeps the chosen loadout number within what is bought and shows the matching model. The number
 * lives in Global::loadoutConfigID, which the start, a purchase and a button click all set before
 * calling showLoadout. That method carries it on to the models, the panel's description and the
 * fuel load.
 */
#include "game/ui/upgrades/upgradable_weapon.h"

#include "engine/core.h"
#include "engine/ui/button.h"
#include "game/core/global.h"
#include "game/core/show.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/hangar/loadout_panel_manager.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {

COMPONENT(UpgradableWeapon, FIELDS(upgradeCode, weaponManagers, configID),
          MESSAGES(SetAircraftCode, SlowUpdate, OnChangeLoadOutClick));

int UpgradableWeapon::highestLoadout() const {
  const int bought = UpgradeList::lastBought(upgradeCode, UpgradeType::Weapon).value_or(-1) + 1;
  if (weaponManagers.empty()) return bought;
  // The result is also an index into weaponManagers, so it stops at the last one: 5 bought with 3
  // models gives 2. Without models there is nothing to index, and the purchases alone decide.
  return std::min(bought, static_cast<int>(weaponManagers.size()) - 1);
}

void UpgradableWeapon::onStart() {
  configID = highestLoadout();
  const int saved = CorvaCloud::HasKey(savedKey()) ? CorvaCloud::GetInt(savedKey()) : 0;
  logInfo("{}loadout_save = {}", upgradeCode, saved);
  // configID has to be worked out first, as it is the upper bound here. It is never below 0, which
  // clamp needs.
  Global::loadoutConfigID = std::clamp(saved, 0, configID);
  showLoadout();
  if (const Ref<Object> button = Scene::find("Loadout Button", Search::All)) {
    Binding& onClick = button->get<Button>()->onClick;
    // Clearing first leaves this component as the button's one listener, so a click advances one
    // loadout.
    onClick.clear();
    onClick.add(*this, "OnChangeLoadOutClick");
  }
}

void UpgradableWeapon::SlowUpdate() {
  const int before = std::exchange(configID, highestLoadout());
  // A new purchase is selected at once but not saved; saving happens on a click.
  if (configID > before) Global::loadoutConfigID = configID;
  showLoadout();
}

void UpgradableWeapon::showLoadout() {
  const int chosen = Global::loadoutConfigID;
  for (int number = 0; number < std::ssize(weaponManagers); ++number) {
    show(weaponManagers[number], number == chosen);
  }
  const Ref<UpgradeList> list = UpgradeList::inScene(UpgradeType::Weapon);
  if (!list) return;
  const std::optional<UpgradeItem> item = list->numbered(chosen);
  LoadoutPanelManager::loadoutDesc = item ? item->desc : "";
  // A number beyond the list empties the description but leaves the fuel load as it was.
  if (item) GlobalDifficulty::fuelLoad = item->fuelLoad;
}

void UpgradableWeapon::OnChangeLoadOutClick() {
  int& chosen = Global::loadoutConfigID;
  // chosen is a reference, so this changes the global number itself. With configID 2 the clicks go
  // 0, 1, 2, 0.
  chosen = chosen < configID ? chosen + 1 : 0;
  CorvaCloud::SetInt(savedKey(), chosen);
  logInfo("SAVED {}loadout_save = {}", upgradeCode, chosen);
  showLoadout();
}

}  // namespace skyrend
