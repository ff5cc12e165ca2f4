/*
 * Plays purchases through the hangar menu and compares the balances, the stored keys and the
 * backend's user data afterwards. A menu is opened with its starting gold and XP, in that order.
 * Where a test needs the player signed in for a sale, it installs the fake backend before opening
 * the menu.
 */
#include "engine/device/preferences.h"
#include "game/ui/hangar/shop_manager.h"
#include "support/fake_backend.h"
#include "support/menu.h"

namespace skyrend {
namespace {

// No backend is installed here, so both sales fail after the player has confirmed them, and
// neither money nor ownership may change.
TEST(Shop, SignedOutNothingIsSold) {
  Menu menu(1000, 5000);
  menu.run(R"(
    tap Upgrades
    tap "Buy Engine 0"
    tap OK
    expect-text "Unable to access server!"
    tap OK
    tap Back)");
  menu.choose("US_P40");
  menu.run(R"(
    tap "Buy or rent"
    tap "1000 G"
    expect-text "Do you want to buy this item? Cost 1000 GOLD(G)."
    tap Yes
    expect-text "Unable to access server!")");
  EXPECT_EQ(Menu::gold(), 1000);
  EXPECT_EQ(Menu::xp(), 5000);
  EXPECT_FALSE(CorvaCloud::HasKey("US_P35_Engine") || CorvaCloud::HasKey("US_P40_purchased"));
}

TEST(Shop, SellsTheVehicleThatWasAskedAboutWhileTheMoneyLasts) {
  const FakeBackend& backend = FakeBackend::install();
  Menu menu(1000, 5000);
  menu.choose("US_P40");
  menu.run("tap \"Buy or rent\"\ntap \"5000 XP\"");
  // The XP drops to one below the price while the question is open, so the balance has to be
  // checked at Yes and not when the question was asked.
  GlobalPilotProfile::SetSilverAmount(4999);
  menu.run("tap Yes\nexpect-text \"XP is earned in battle\"\ntap Back");
  EXPECT_EQ(Menu::xp(), 4999);
  EXPECT_FALSE(backend.userData.contains("US_P40_purchased"));

  menu.run("tap \"Buy or rent\"\ntap \"1000 G\"");
  // Another vehicle is clicked while the question about US_P40 stands. The sale must still go to
  // US_P40, and the hangar afterwards offers the other one, still unsold.
  Scene::first<ShopManager>(Search::All)
      ->ItemClicked(AircraftLockUnlock::GetPlayerDisplayPathString("SBD"));
  menu.run("tap Yes\nexpect-text \"Item purchased.\"\ntap OK\nexpect-text \"Buy or rent\"");
  EXPECT_EQ(Menu::gold(), 0);
  EXPECT_EQ(backend.userData.at("US_P40_purchased"), "1");
  menu.choose("US_P40");
  menu.run("expect-text \"To battle\"");
}

TEST(Shop, UpgradesAreSoldInOrderAndOnlyToOwners) {
  const FakeBackend& backend = FakeBackend::install();
  Menu menu(0, 1499);
  menu.run("tap Upgrades");
  // The second engine cannot be tapped until the first is installed.
  EXPECT_THROW(menu.tap("Buy Engine 1"), DriveError);
  menu.run(R"(
    tap "Buy Engine 0"
    expect-text "This will cost 500XP"
    tap OK
    expect-text Installed
    tap "Buy Engine 1"
    tap OK
    expect-text "You do not have enough XP!"
    tap Yes
    expect-text "XP is earned in battle"
    tap Back
    tap Back
    expect "Vehicle Card/Engine:Text.text" != "Stock engine, 1050 hp" within 1)");
  EXPECT_EQ(Menu::xp(), 999);
  // The stored value is the position of the fitted upgrade, so the first engine is "0" and not 1.
  EXPECT_EQ(backend.userData.at("US_P35_Engine"), "0");

  menu.choose("US_P40");
  menu.run("tap Upgrades\ntap \"Buy Misc 0\"\nexpect-text \"You must own this item\"");
}

TEST(Shop, EachConsumableIsChargedHoweverLongTheQuestionStands) {
  Menu menu(0, 1000);
  // Each repair costs 200, so four leave 200 of the 1000. The 2.5 seconds keep every question open
  // for a while before it is confirmed.
  for (int i = 0; i < 4; ++i) menu.run("tap Repair\nwait 2.5\ntap OK");
  EXPECT_EQ(Menu::xp(), 200);
  EXPECT_EQ(Preferences::getInt("US_P35_Repair"), 4);
  menu.run(R"(
    tap Repair
    tap OK
    expect-text "Sorry! You could only have maximum 4 REPAIR"
    tap OK
    tap Hangar
    wait 0.3
    tap Ground
    tap US_TANK_M3_STUART
    tap "Air Support"
    tap OK
    expect-text "Sorry! Not enough XP")");
  EXPECT_EQ(Menu::xp(), 200);
}

TEST(Shop, AMissingModelChangesNothing) {
  Preferences::setString("USAAircraftPrefabName1", "Aircrafts/Gone");
  Menu menu;
  ShopManager& shop = *Scene::first<ShopManager>(Search::All);
  const Ref<Object> shown = shop.displayPrefab;
  // Read once the menu is up, so the comparison covers the click alone and not anything written
  // while the menu opened.
  const std::string stored = Preferences::getString("USAAircraftPrefabName1");
  shop.ItemClicked("Aircrafts/Gone");
  menu.run("wait 0.1\nexpect LoadoutPanelManager.vehicleCode == US_P35");
  EXPECT_TRUE(shown);
  EXPECT_EQ(Preferences::getString("USAAircraftPrefabName1"), stored);
}

}  // namespace
}  // namespace skyrend
