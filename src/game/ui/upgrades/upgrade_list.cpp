/*
 * Reads how far a vehicle's upgrades of one category are bought, and turns a number into the item
 * it stands for. lastBought works from the saved position alone, so the skin and weapon components
 * can ask without a list in the scene. For texts and fuel loads they find a list with inScene and
 * call numbered. While enabled, a list also refreshes the description of what is fitted.
 */
#include "game/ui/upgrades/upgrade_list.h"

#include "engine/core.h"
#include "game/core/global.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/upgrades/slot_creater.h"

namespace skyrend {

COMPONENT(UpgradeList,
          FIELDS(upgrade_Code, upgradeType, item_0_desc, item_0_fuelLoad, itemList,
                 defaultItemDesc),
          MESSAGES(SetAircraftCode, SlowUpdate, UpdateUpgradeSlotData));

std::string UpgradeList::keyOf(const StoreAircraft& code, UpgradeType type) {
  return fmt::format("{}_{}", code, enumName(type));
}

std::optional<int> UpgradeList::lastBought(const StoreAircraft& code, UpgradeType type) {
  const std::string key = keyOf(code, type);
  // A missing key and a negative number both mean that nothing is bought.
  if (!CorvaCloud::HasKey(key) || CorvaCloud::GetInt(key) < 0) return std::nullopt;
  constexpr int kBeyondAnyList = 1000;
  // The cap keeps the + 1 that callers add from overflowing, however large the saved number is.
  return std::min(CorvaCloud::GetInt(key), kBeyondAnyList);
}

Ref<UpgradeList> UpgradeList::inScene(UpgradeType type) {
  Ref<UpgradeList> last;
  for (const Ref<UpgradeList> list : Scene::all<UpgradeList>()) {
    // Lists about to be destroyed are skipped, and the loop runs on because the last match is the
    // one wanted.
    if (list->upgradeType == type && !list->object().doomed()) last = list;
  }
  return last;
}

int UpgradeList::upgradePurchasedCount() const {
  return lastBought(upgrade_Code, upgradeType).value_or(-1) + 1;
}

std::optional<UpgradeItem> UpgradeList::numbered(int number) const {
  // Negative numbers also give the stock equipment. Together with the next check this keeps the
  // index in range: with 3 items, 1 to 3 read positions 0 to 2, and 4 is empty.
  if (number <= 0) return UpgradeItem{.desc = item_0_desc, .fuelLoad = item_0_fuelLoad};
  if (number > std::ssize(itemList)) return std::nullopt;
  return itemList[number - 1];
}

void UpgradeList::onEnable() {
  if (defaultItemDesc.empty()) defaultItemDesc = item_0_desc;
  repeat("SlowUpdate", 0.25f, 0.25f);
}

void UpgradeList::onDisable() { cancel("SlowUpdate"); }

void UpgradeList::SetAircraftCode(const StoreAircraft& code) {
  // Only a list still on kAutoCode takes the code, so one set beforehand, or by an earlier
  // message, stays.
  if (upgrade_Code == kAutoCode) upgrade_Code = code;
}

void UpgradeList::SlowUpdate() {
  // A weapon loadout is chosen by the player, while in other categories the highest bought item
  // counts as fitted. The cap at the list's size means numbered finds an item for those.
  const int fitted = upgradeType == UpgradeType::Weapon
                         ? Global::loadoutConfigID
                         : std::min(upgradePurchasedCount(), static_cast<int>(itemList.size()));
  if (const auto item = numbered(fitted)) defaultItemDesc = item->desc;
}

void UpgradeList::UpdateUpgradeSlotData() {
  const Ref<Object> menu = Scene::find("Main Panels");
  if (!menu) return logWarning("Cant find menuPanel");
  for (const Ref<Object> panel : menu->get<MenuPanelRef>()->refPanels) {
    const Ref<SlotCreater> slots = panel->get<SlotCreater>();
    if (!slots || slots->upgradeType != upgradeType) continue;
    // Clear before filling, or a second update would add the same slots again.
    slots->ClearList();
    slots->PopulateList(*this);
  }
}

}  // namespace skyrend
