/*
 * Checks the vehicle catalogue and the components that decide from stored keys what a player owns,
 * may choose or has fitted. The keys are a vehicle code plus a suffix such as _purchased or
 * _Engine, and the tests write them straight to CorvaCloud instead of going through a shop.
 * Components that watch those keys are given 3.1 seconds of scene time after a write before the
 * outcome is read.
 */
#include <set>

#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/upgrades/upgradable_engine.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Catalogue = AircraftLockUnlock;

TEST(Catalogue, HasEveryVehicleAtItsPrice) {
  // Counts the rows by how they are sold: 20 for neither currency, 36 for gold alone and 60 for
  // both, which makes up the 116 rows. A vehicle sold for XP alone would add a fourth key and fail
  // the comparison.
  std::map<std::pair<bool, bool>, int> sold;  // for gold, for XP
  constexpr int kFirstRows = 116;             // more may be added after them
  std::set<std::string> players;
  for (int row = 0; const CatalogueEntry& entry : Catalogue::aircraftDictionary()) {
    if (row++ < kFirstRows) ++sold[{entry.gold > 0, entry.xp > 0}];
    EXPECT_TRUE(entry.player.ends_with("_player")) << entry.code;
    // A shared template would be built from whichever sheet came first, another nation's gun.
    EXPECT_TRUE(players.insert(entry.player).second) << entry.code << " shares its template";
    EXPECT_TRUE(entry.unlocks.empty() || Catalogue::find(entry.unlocks)) << entry.code;
  }
  EXPECT_EQ(sold, (decltype(sold){{{false, false}, 20}, {{true, false}, 36}, {{true, true}, 60}}));
  EXPECT_EQ(Catalogue::GetItemPrice_Gold("US_P47B"), 5000);
  // Codes are matched with their case, so the lower-case form finds no entry and gives an empty
  // name.
  EXPECT_EQ(Catalogue::GetPlayerPrefabName("us_p35"), "");
}

TEST(Catalogue, OwnershipTakesAPurchaseOrASecondUpgrade) {
  // A purchase counts at exactly 1, so 2 does not own the vehicle. Upgrade keys hold a position
  // counted from 0, so 1 and 2 prove ownership while 0, the first upgrade, does not. The bare code
  // is no proof either.
  const struct {
    const char* key;
    int value;
    bool owned;
  } kCases[] = {{"_purchased", 1, true}, {"_purchased", 2, false}, {"_Weapon", 1, true},
                {"_Misc", 2, true},      {"_Engine", 0, false},    {"", 1, false}};
  for (const auto& [suffix, value, owned] : kCases) {
    const std::string key = std::string("US_P40") + suffix;
    CorvaCloud::SetInt(key, value);
    EXPECT_EQ(Catalogue::Is_Item_Purchased("US_P40"), owned) << key << " " << value;
    // A key left behind would keep the vehicle owned in the cases that follow.
    CorvaCloud::DeleteKey(key);
  }
}

TEST(Catalogue, OutsideTheMenuOnlyOwnedVehiclesCanBeChosen) {
  const Button& button = *spawnYaml(R"(
    Button:
    ButtonGrayOut:
    AircraftLockUnlock: {aircraftSelect: US_P40, isAlwaysUnlock: true, checkPrevAircraft: true,
                         prevAircraftSelect: US_P39})")
                              .get<Button>();
  // All three keys are needed: the vehicle's own unlock, its purchase and the purchase of the one
  // before it. The button is checked before each write, so isAlwaysUnlock alone must not enable
  // it.
  for (const char* key : {"US_P40", "US_P40_purchased", "US_P39_purchased"}) {
    EXPECT_FALSE(button.interactive) << "before " << key;
    CorvaCloud::SetInt(key, 1);
    Scene::runFor(3.1f);
  }
  EXPECT_TRUE(button.interactive);
}

TEST(AircraftInfo, UnlocksTheNextVehicleOnceOwnedAndFullyUpgraded) {
  const AircraftInfo& record = *spawnYaml(R"(
    AircraftInfo: {type: tank, myAircraftCode: UK_CROMWELL, nextUnlockAircraft: UK_CHURCHILL,
                   maxSpeed_kmh: 60, upgradeLists: [Engines]}
    children: [{name: Engines, UpgradeList: {itemList: [{desc: Tuned}]}}])")
                                    .get<AircraftInfo>();
  EXPECT_EQ(record.aircraftName, "Cromwell Tank");
  EXPECT_FLOAT_EQ(record.speed, 0.6f);
  // Position 0 is the last upgrade of a list with one item, so the vehicle is fully upgraded after
  // the first write and still unlocks nothing until it is also purchased.
  for (const auto& [key, value] :
       {std::pair("UK_CROMWELL_Engine", 0), {"UK_CROMWELL_purchased", 1}}) {
    EXPECT_FALSE(CorvaCloud::HasKey("UK_CHURCHILL")) << "before " << key;
    CorvaCloud::SetInt(key, value);
    Scene::runFor(3.1f);
  }
  EXPECT_EQ(CorvaCloud::GetInt("UK_CHURCHILL"), 1);
  EXPECT_EQ(Preferences::getInt("HangarManagerPANEL"), 1);
}

TEST(UpgradableEngine, AnyStoredOrForcedPositionGivesAnEngine) {
  const struct {
    int stored, forced;
    // Stored positions are brought into range: -4 gives the default engine and 7 the last upgrade.
    // A forced 0 leaves the stored position in charge; a forced 9 gives the aircraft its last
    // engine, while the tank ignores it and keeps stored position 0, hence 110.
    float aircraft, tank;
  } kCases[] = {{-4, 0, 1000, 100}, {0, 0, 1100, 110}, {7, 0, 1200, 120}, {0, 9, 1200, 110}};
  for (const auto& [stored, forced, aircraft, tank] : kCases) {
    CorvaCloud::SetInt("X_Engine", stored);
    UpgradableEngine::_upgradeIndex = forced;
    Object& vehicle = spawnYaml(R"(
      UpgradableEngine: {upgradeCode: X, engine: Engine, propThrust: Engine,
                         defaultEngine: {powerHP: 1000}, upgradeEngines: [{powerHP: 1100}, {powerHP: 1200}]}
      UpgradableEngineGeneric: {upgradeCode: X, goEngine: Engine, defaultEngineHP: 100,
                                upgradeEngineHPs: [110, 120]}
      children: [{name: Engine, active: false, SimTurbineEngine: {}, SimPropThrust: {}}])");
    Scene::runFrame();
    EXPECT_EQ(vehicle.get<UpgradableEngine>()->powerHP, aircraft) << stored << " " << forced;
    EXPECT_EQ(vehicle.get<UpgradableEngineGeneric>()->powerHP, tank) << stored;
    vehicle.destroy();
    Scene::settle();
    EXPECT_EQ(UpgradableEngine::_upgradeIndex, 0);
  }
}

}  // namespace
}  // namespace skyrend
