// What an online room lets the player choose in its hangar and its loadout panel.

#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/hangar/hangar_manager.h"
#include "game/ui/hangar/loadout_panel_manager.h"
#include "support/battle.h"
#include "support/fake_server.h"

namespace skyrend {
namespace {

/// In a quick match of the lowest tier.
class RoomRules : public testing::Test {
 protected:
  // The server, the vehicle and the online flag are set before the scene loads, so that the battle
  // starts with them. The script then waits for the loading screen to go, for up to 30 seconds.
  void enter(const std::string& vehicle = "US_P35",
             AircraftType type = AircraftType::land_fighter) {
    FakeServer::install();
    Battle::choose({.vehicle = vehicle, .type = type});
    Global::playOnlineMode = true;
    LoadoutPanelManager::strAircraftDisplayPrefabName =
        AircraftLockUnlock::GetPlayerDisplayPathString(vehicle);
    driver.run("scene MainGamePlay\nwait 1\nexpect Loading:Object.active == false within 30");
  }

  void openLoadout() {
    Driver::object("Loadout Panel").setActive(true);
    driver.wait(0.6f);
  }

  // Closes the message with OK, so that the next tap reaches the panel beneath it.
  void expectRefusal(const std::string& button, const std::string& text) {
    driver.run(fmt::format("tap {}\nexpect-text \"{}\"\ntap OK", button, text));
  }

  Driver driver{{.firstScene = "empty"}};
};

TEST_F(RoomRules, AQuickMatchTakesAircraftUpToOneTierAboveItsOwn) {
  enter();
  openLoadout();
  driver.run("tap Change\nwait 0.3");
  expectRefusal("Ground", "This equipment type not available!");
  driver.tap("Select");
  // The tier is written straight into the global, so one aircraft can stand for both cases: 2 is
  // refused and 1 accepted.
  Global::PlayerAircraftTierLevel = 2;
  expectRefusal("Done", "tier-level is too high");
  Global::PlayerAircraftTierLevel = 1;
  driver.run("tap Done\nexpect-text \"Respawn In\" within 0.1");
}

TEST_F(RoomRules, OtherRoomsCheckTheMapAndThenTheSkin) {
  enter();
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  Realtime::setRoomProperties({{"global_prohibit_skin_names", "winter.bare"}});
  openLoadout();
  // Map and skin are both unsuitable here, and the message about the map shows that it is checked
  // first. The real name is kept to be put back, which leaves the skin as the only obstacle.
  const std::string map = std::exchange(Global::TerrainPrefabName, "Terrain_Moon");
  expectRefusal("Done", "Selected item is not available for this map.");
  Global::TerrainPrefabName = map;
  expectRefusal("Done", "Selected skin is not available for this map.");
  // This list differs from the first only in a capital letter and now the choice passes, so skin
  // names are compared with their case.
  Realtime::setRoomProperties({{"global_prohibit_skin_names", "winter.Bare"}});
  driver.run("tap Done\nexpect-text \"Please select a location\"");
}

TEST_F(RoomRules, AirSupportLiftsTheBanOnAircraftForOneChoice) {
  // One stored Air Support is what the tank can spend on choosing an aircraft.
  Preferences::setInt("US_TANK_M3_STUART_Air Support", 1);
  enter("US_TANK_M3_STUART", AircraftType::tank);
  EXPECT_FALSE(Driver::shows("Air Support"));
  HangarManager::restrictAirpower = true;
  // The button is hidden at the start, so the test switches it on itself after setting the ban.
  Driver::object("Air Support").setActive(true);
  driver.run(R"(
    tap "Air Support"
    tap Yes
    wait 1
    tap US_P35
    tap Select
    tap Done
    expect-text "Respawn In" within 0.1)");
  // The lift is spent with that one choice: the button can no longer be tapped and the hangar's
  // permission is off again.
  EXPECT_THROW(driver.tap("Air Support"), DriveError);
  EXPECT_FALSE(Scene::first<HangarManager>(Search::All)->allowAIRPanelActivate);
}

}  // namespace
}  // namespace skyrend
