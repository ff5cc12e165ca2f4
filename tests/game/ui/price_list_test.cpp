// The price list that the services charge by is the hangar's own, as its templates build it.

#include <boost/json.hpp>
#include <fstream>

#include "engine/content/files.h"
#include "game/core/vehicle_sheets.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/upgrades/consumables.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr const char* kListFile = "shop_prices.json";
constexpr const char* kRewrite = "SKYREND_WRITE_PRICE_LIST";  // set to rewrite the shipped list

boost::json::array pricesOf(const std::vector<UpgradeItem>& items) {
  boost::json::array prices;
  for (const UpgradeItem& item : items) prices.push_back(item.price);
  return prices;
}

/// What the hangar sells of a vehicle, read from the template that it shows.
boost::json::object offerOf(const CatalogueEntry& entry) {
  boost::json::object offer{{"gold", entry.gold}, {"xp", entry.xp}};
  if (!VehicleSheets::has(entry.code)) return offer;
  const Object& display = Template::get(VehicleSheets::templates(entry.code).displayPath()).root();
  if (const Ref<AircraftInfo> record = display.get<AircraftInfo>()) {
    for (const Ref<UpgradeList> list : record->upgradeLists) {
      offer[enumName(list->upgradeType)] = pricesOf(list->itemList);
    }
  }
  if (const Ref<ConsumableDisplayScript> consumables = display.get<ConsumableDisplayScript>()) {
    boost::json::object helps;
    for (const UpgradeItem& item : consumables->itemList) helps[item.desc] = item.price;
    offer["consumables"] = std::move(helps);
  }
  return offer;
}

/// One vehicle a line, so that a change of prices reads as a change of lines.
std::string priceList() {
  std::string list = "{";
  for (const CatalogueEntry& entry : AircraftLockUnlock::aircraftDictionary()) {
    list += list.size() > 1 ? ",\n " : "\n ";
    list += boost::json::serialize(boost::json::value(entry.code)) + ": " +
            boost::json::serialize(offerOf(entry));
  }
  return list + "\n}\n";
}

TEST(PriceList, TheShippedListIsWhatTheHangarSells) {
  const std::string path = ContentFiles::defaultFolder() + "/" + kListFile;
  const std::string built = priceList();
  if (std::getenv(kRewrite)) std::ofstream(path) << built;
  std::ifstream shipped(path);
  const std::string text{std::istreambuf_iterator<char>(shipped), {}};
  EXPECT_EQ(text, built) << "content/" << kListFile << " is out of date: run this test with "
                         << kRewrite << "=1 to write it again.";
  const boost::json::object p40 = boost::json::parse(built).at("US_P40").as_object();
  EXPECT_EQ(p40.at("gold"), 1000);
  EXPECT_FALSE(p40.at("Engine").as_array().empty());
}

}  // namespace
}  // namespace skyrend
