/*
 * Builds one nation's hangar buttons and keeps their ownership and lock state current. VehicleList
 * makes the rows once, on creation, and hands each its catalogue entry; a row then refreshes
 * itself every second and passes a click to the ShopManager above it. Rows keep pointers into the
 * catalogue, so its entries must not move while rows exist.
 */
#include "game/ui/hangar/vehicle_list.h"

#include "engine/core.h"
#include "engine/ui/button.h"
#include "game/core/vehicle_sheets.h"
#include "game/ui/hangar/loadout_panel_manager.h"
#include "game/ui/hangar/shop_manager.h"

namespace skyrend {

COMPONENT(VehicleList, FIELDS(nation, row, airRows, landRows));
COMPONENT(VehicleRow, FIELDS(title, status), MESSAGES(SlowUpdate, choose));

std::vector<const CatalogueEntry*> VehicleList::listed(GameCountry nation) {
  std::vector<const CatalogueEntry*> entries;
  for (const CatalogueEntry& entry : AircraftLockUnlock::aircraftDictionary()) {
    if (entry.nation == nation && entry.canBeShown()) entries.push_back(&entry);
  }
  // Stable, so that each group keeps the catalogue's order: prices of 0, 50, 0 come out as first,
  // third, second.
  std::ranges::stable_partition(entries, [](const auto* entry) { return entry->gold == 0; });
  return entries;
}

bool VehicleList::isOpenFromTheStart(const CatalogueEntry& entry) {
  return std::ranges::none_of(AircraftLockUnlock::aircraftDictionary(), [&](const auto& other) {
    // A predecessor that cannot be shown does not count, since the player could not find it in the
    // hangar to unlock this one.
    return other.unlocks == entry.code && other.canBeShown();
  });
}

void VehicleList::onCreate() {
  const std::vector<std::string> aircraft = VehicleSheets::codes("aircraft");
  for (const CatalogueEntry* entry : listed(nation)) {
    // The binary search relies on the sheet codes being sorted in ascending order.
    const bool flies = std::ranges::binary_search(aircraft, entry->code);
    Object& made = row.instantiate((flies ? airRows : landRows).get());
    made.setName(entry->code);
    made.get<VehicleRow>()->describeVehicle(*entry);
    made.get<Button>()->icon = flies ? "plane" : entry->player.starts_with("AA_") ? "gun" : "tank";
  }
}

void VehicleRow::describeVehicle(const CatalogueEntry& entry) {
  entry_ = &entry;
  title->text = entry.name;
  AircraftLockUnlock& lock = *get<AircraftLockUnlock>();
  lock.aircraftSelect = entry.code;
  lock.isAlwaysUnlock = VehicleList::isOpenFromTheStart(entry);
  lock.isFreeUnlock = entry.gold == 0;
  // A row enabled before it had its entry returned early from onEnable, so the updates are started
  // here.
  if (running()) onEnable();
}

void VehicleRow::onEnable() {
  if (!entry_) return;
  SlowUpdate();
  repeat("SlowUpdate", 1, 1);
}

void VehicleRow::onFrame() {
  get<Button>()->selected = entry_ && entry_->code == LoadoutPanelManager::vehicleCode;
}

void VehicleRow::SlowUpdate() {
  // Comes first, so that the lock is up to date before the button's state is read for the icon.
  get<AircraftLockUnlock>()->SlowUpdate();
  const bool owned = AircraftLockUnlock::isUsable(entry_->code);
  status->text = owned ? "Owned" : fmt::format("{} G", entry_->gold);
  status->color = Style::color(owned ? "green" : "gold");
  status->icon = get<Button>()->interactive ? "" : "lock";
}

void VehicleRow::choose() { getAbove<ShopManager>()->ItemClicked(entry_->display); }

}  // namespace skyrend
