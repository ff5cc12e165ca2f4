/*
 * Drives the hangar through its buttons, then carries what was set up there into a battle. A walk
 * through the lists of five nations compares the stand and the vehicle card with the catalogue's
 * entries; after that come a rental, upgrades, paint and a repair. One Menu serves the whole
 * journey, so each XP total, setup and skin expected later rests on the taps before it, and steps
 * can't be moved or dropped on their own.
 */
#include "engine/device/preferences.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/vehicle_sheets.h"
#include "game/ui/hangar/vehicle_list.h"
#include "support/battle.h"
#include "support/fake_backend.h"
#include "support/menu.h"

namespace skyrend {
namespace {

// One renderer below the vehicle with that paint is enough, so parts made of other materials don't
// matter. The path is fixed to the US_P35: no other vehicle can be checked with it.
bool wearsSkin(const Object& vehicle, int skin) {
  const auto paint = Library<Material>::get(fmt::format("US_P35/{}/Skin", skin));
  return std::ranges::any_of(vehicle.allBelow<MeshRenderer>(),
                             [&](auto renderer) { return renderer->material == paint; });
}

// Needs the menu with the nation button in front, and ends with Back so that the next nation can
// start from there.
void lookAtEveryVehicle(Menu& menu, GameCountry nation, const std::string& caption) {
  menu.run(fmt::format("tap \"Nation Button\"\ntap \"Choose {}\"\ntap Hangar\nwait 0.3", caption));
  const std::vector<std::string> aircraft = VehicleSheets::codes("aircraft");
  // With an empty list the loop below would pass without having looked at anything.
  EXPECT_FALSE(VehicleList::listed(nation).empty()) << caption;
  for (const CatalogueEntry* entry : VehicleList::listed(nation)) {
    menu.tap(std::ranges::count(aircraft, entry->code) > 0 ? "Aircraft" : "Ground");
    if (!VehicleList::isOpenFromTheStart(*entry)) {
      // A locked vehicle must refuse the tap, so the stand and the card have nothing new to
      // compare.
      EXPECT_THROW(menu.tap(entry->code), DriveError);
      continue;
    }
    menu.tap(entry->code);
    EXPECT_EQ(Driver::value("Stand:AircraftInfo.myAircraftCode"), Value(entry->code));
    EXPECT_EQ(Driver::value("Vehicle Card/Name:Text.text"), Value(entry->name));
    for (const char* line : {"Engine", "Weapons", "Paint"}) {
      EXPECT_NE(Driver::value(fmt::format("Vehicle Card/{}:Text.text", line)), Value(""));
    }
    EXPECT_TRUE(Driver::shows(entry->gold == 0 ? "To battle" : "Buy or rent")) << entry->code;
  }
  menu.tap("Back");
}

TEST(Journey, Hangar) {
  Menu menu(0, 3000);
  lookAtEveryVehicle(menu, GameCountry::BRITISH, "Britain");
  lookAtEveryVehicle(menu, GameCountry::GERMAN, "Germany");
  lookAtEveryVehicle(menu, GameCountry::JAPAN, "Japan");
  lookAtEveryVehicle(menu, GameCountry::SOVIET, "USSR");
  lookAtEveryVehicle(menu, GameCountry::USA, "USA");

  // Nothing of the aircraft shown before clings to a tank.
  menu.run(R"(
    tap Hangar
    wait 0.3
    tap Ground
    tap US_TANK_M3_STUART
    tap Back
    tap Loadout
    expect LoadoutPanelManager.skinDesc == "Army olive"
    wait 0.1
    expect "Skin Button:Button.interactive" == false
    tap Done
    tap "Hide menu"
    tap "Show menu")");

  // The rental takes 200 of the 3000 XP, leaving 2800; going back without choosing a battle must
  // return them.
  menu.choose("US_P40");
  menu.run(R"(
    tap "Buy or rent"
    tap "Rent for one battle"
    expect-text "Do you want to rent this item for 1 game? Cost 200 XP."
    tap OK
    expect-text "Choose a battle"
    expect-text "2800 XP"
    expect "Open Training:Object.active" == false
    tap Back
    expect-text "Your rental cost has been refunded."
    tap OK
    expect-text "3000 XP")");

  // Upgrades are sold only to those who are signed in.
  FakeBackend::install();
  // The two upgrades and the repair further down cost 1200 XP together, taking 3000 to 1800. Setup
  // 1 is selected after the purchases; the button switches to 0 and then back to 1, the configID
  // expected in the battle.
  menu.choose("US_P35");
  menu.run(R"(
    tap Upgrades
    tap "Buy Misc 0"
    tap OK
    tap "Buy Weapon 0"
    tap OK
    tap Back
    wait 0.6
    tap Loadout
    expect Global.loadoutConfigID == 1
    tap "Loadout Button"
    expect Global.loadoutConfigID == 0
    tap "Loadout Button"
    tap "Skin Button")");
  EXPECT_TRUE(wearsSkin(Driver::object("Stand"), 0));
  // This second press goes on from skin 0 to skin 1, and the slider's far end must arrive in the
  // battle as 1510 m.
  menu.run(R"(
    tap "Skin Button"
    tap "Convergence/Slider" at 1
    expect-text Parallel
    tap Done
    tap Repair
    tap OK
    expect-text "1800 XP")");

  // All of it goes into the battle.
  menu.run(R"(
    tap "To battle"
    tap "Open Dogfight"
    tap "Add Axis"
    tap "Offer JAPAN_A5M"
    type "1"
    tap OK
    tap Fly
    expect Scene.name == MainGamePlay within 1
    tap Repair within 30
    expect #Player:LoadoutManager.configID == 1
    expect SimGunConvergence.convergenceDistance_m == 1510
    tap Yes
    expect-text Repairing within 2)");
  EXPECT_TRUE(wearsSkin(Battle::player(), 1));
  // Answering Yes in the battle uses up the repair bought in the hangar, so none may be left in
  // the preferences.
  EXPECT_EQ(Preferences::getInt("US_P35_Repair"), 0);
}

}  // namespace
}  // namespace skyrend
