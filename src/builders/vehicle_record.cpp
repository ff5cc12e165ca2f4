/*
 * Fills in what the hangar shows and sells for a vehicle: its record, its lists of upgrades and
 * its consumables. addVehicleRecord looks the code up in the catalogue first and leaves the root
 * untouched if there is nothing to record. The tier has to be in the record before the lists are
 * added, since addList reads it for the prices. Call it once per root, as a second call would add
 * the lists again.
 */
#include "builders/vehicle_record.h"

#include "engine/render/texture.h"
#include "game/core/layers.h"
#include "game/ui/upgrades/consumables.h"
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {
namespace {

// XP, at the lowest tier.
constexpr int kUpgradeStep = 500;
constexpr int kRepairPrice = 200;
constexpr int kAirSupportPrice = 500;

constexpr int kGoldPerRentXp = 5;  // of the price

std::vector<UpgradeItem> itemsOf(const std::vector<std::string>& descriptions, const char* icon) {
  std::vector<UpgradeItem> items;
  for (const std::string& description : descriptions) items.push_back({description, 0, icon});
  return items;
}

void addList(AircraftInfo& record, UpgradeType type, const std::vector<UpgradeItem>& items) {
  // A vehicle without such offers gets no list at all, and items[0] below can count on an entry.
  if (items.empty()) return;
  auto& list =
      record.object().addChild(fmt::format("{} Upgrades", enumName(type))).add<UpgradeList>();
  list.upgradeType = type;
  // The stock item goes into fields of its own and carries no price; the list holds only what can
  // be bought.
  list.item_0_desc = items[0].desc;
  list.item_0_fuelLoad = items[0].fuelLoad;
  list.itemList.assign(items.begin() + 1, items.end());
  // The price adds up along the list: at tier 0 the upgrades cost 500, 1000 and 1500, at tier 2
  // 1500, 3000 and 4500. A price that came with the item is overwritten.
  int price = 0;
  for (UpgradeItem& item : list.itemList)
    item.price = price += kUpgradeStep * (record.tier_level + 1);
  record.upgradeLists.emplace_back(list);
}

}  // namespace

std::vector<std::string> describeEngines(float horsepower) {
  constexpr std::array kNames{"Stock engine", "Tuned engine", "High-octane fuel", "Raised boost"};
  // The loop below walks both arrays by one index, so a tuning added without a name fails to
  // compile.
  static_assert(kNames.size() == kEngineTunings.size());
  std::vector<std::string> descriptions;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    descriptions.push_back(fmt::format("{}, {:.0f} hp", kNames[i], horsepower * kEngineTunings[i]));
  }
  return descriptions;
}

Ref<AircraftInfo> addVehicleRecord(Object& root, VehicleRole role, const std::string& code,
                                   int tier, const VehicleOffers& offers) {
  const CatalogueEntry* entry = AircraftLockUnlock::find(code);
  // A code missing from the catalogue also returns null, even for the player, so callers must
  // check.
  if (!entry || (role != VehicleRole::Display && role != VehicleRole::Player)) return nullptr;

  auto& record = root.getOrAdd<AircraftInfo>();
  record.myAircraftCode = code;
  record.nextUnlockAircraft = entry->unlocks;
  record.tier_level = tier;
  const bool axis = entry->nation == GameCountry::GERMAN || entry->nation == GameCountry::JAPAN;
  record.aircraftSide = axis ? kAxis : kAllies;
  record.rent_in_xp = entry->gold / kGoldPerRentXp;
  record.aircraftImage = Library<Texture>::get(fmt::format("icons/{}", enumName(entry->nation)));
  record.compatibleTerrains = TerrainLib::all();

  addList(record, UpgradeType::Engine, itemsOf(offers.engines, "engine"));
  addList(record, UpgradeType::Weapon, offers.loadouts);
  addList(record, UpgradeType::Misc, itemsOf(offers.skins, "paint"));
  std::vector<UpgradeItem>& consumables = root.add<ConsumableDisplayScript>().itemList;
  // At tier 2 a repair costs 600.
  consumables = {{"Repair", kRepairPrice * (tier + 1), "wrench"}};
  if (offers.airSupport)
    consumables.push_back({"Air Support", kAirSupportPrice * (tier + 1), "plane"});
  return record;
}

}  // namespace skyrend
