/*
 * Launches online battles from the menu against a fake server and checks the global settings that
 * each launch leaves behind. Two tests follow a launch through to the battle scene; the other two
 * have it refused and check that the player stays in the hangar with the vehicle still there.
 */
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/settings/global_network.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/world/terrain/terrain_lib.h"
#include "support/fake_server.h"
#include "support/menu.h"

namespace skyrend {
namespace {

class OnlineLaunch : public testing::Test {
 protected:
  void open() { menu.run("tap \"To battle\"\ntap \"Online battle\" within 1"); }

  Menu menu;
  FakeServer& server = FakeServer::install();
};

TEST_F(OnlineLaunch, ARandomBattleIsAnEasyOneOnAMapOfTheVehiclesTierAndConnects) {
  open();
  menu.run(
      "tap Difficulty\ntap Realistic\ntap \"Random battle\"\nexpect Scene.name == MainGamePlay "
      "within 6");
  EXPECT_TRUE(Global::playOnlineMode);
  // Realistic was picked above, so this shows that a random battle overrides the player's choice.
  EXPECT_EQ(GlobalGamePlayInterface::gameDiffMode, GameDiffMode::Easy);
  EXPECT_EQ(Global::gameDifficultySelector, "Easy");
  EXPECT_EQ(Global::SelectedMissionPrefabName, "default");
  const auto& tier = TerrainLib::TerrainID_str_tier_0;
  // The map is drawn from a list, so the test asks for membership and prints the name if that
  // fails.
  EXPECT_NE(std::ranges::find(tier, Global::TerrainPrefabName), tier.end())
      << Global::TerrainPrefabName;
  menu.waitUntil([&] { return server.login.has_value(); }, 2, "the battle did not connect");
  EXPECT_TRUE(server.login->gameVersion.ends_with("_Survival_Easy")) << server.login->gameVersion;
}

TEST_F(OnlineLaunch, AHistoricalBattleTakesThatPresetAndItsMap) {
  open();
  menu.run(
      "tap Difficulty\ntap Historical\ntap Midway\nexpect Scene.name == MainGamePlay within 6");
  EXPECT_EQ(Global::gameDifficultySelector, "Hard");
  EXPECT_EQ(Global::TerrainPrefabName, "Terrain_Midway");
  EXPECT_FALSE(GlobalNetwork::isUnlimitedAmmo);
}

TEST_F(OnlineLaunch, ACallsignThatOthersCouldNotReadStopsTheLaunchWithTheFirstReason) {
  // Some callsigns break two rules, which fixes the order of the checks: the first has forbidden
  // and repeated characters and gets the forbidden reason, the third has repeats and a banned word
  // and gets the repeats one. The last shows that a 4 standing for an a is seen through.
  const std::pair<const char*, const char*> cases[] = {
      {"Ace~~((", "Callsign cannot have following characters:"},
      {"Ace((", "Callsign cannot have repeated special characters."},
      {"Ace((Bastard", "Callsign cannot have repeated special characters."},
      {"B4stardAce", "Your callsign violate the game policy."},
  };
  open();
  for (const auto& [callsign, words] : cases) {
    GlobalPilotProfile::profileCallsign = callsign;
    // The wait gives a launch that was wrongly begun time to change the scene.
    menu.run(fmt::format("tap Midway\nexpect-text \"{}\" within 1\ntap OK\nwait 5", words));
    EXPECT_EQ(Scene::name(), "MainUI") << callsign;
    EXPECT_TRUE(Scene::first<AircraftInfo>()) << "the hangar keeps its vehicle";
    menu.run("tap Back\ntap \"Online battle\" within 1");
  }
}

TEST_F(OnlineLaunch, AMapThatTheShownVehicleCannotFlyStopsTheLaunch) {
  open();
  const Ref<AircraftInfo> shown = Scene::first<AircraftInfo>();
  ASSERT_TRUE(shown);
  // Naming one other map as the sole compatible one makes Midway unavailable.
  shown->compatibleTerrains = {"Terrain_Hamburg"};
  menu.run(
      "tap Midway\nexpect-text \"Selected item is not available for this map.\" within 1\n"
      "tap OK\nwait 5");
  EXPECT_EQ(Scene::name(), "MainUI");
  EXPECT_FALSE(Global::playOnlineMode);
  EXPECT_TRUE(Scene::first<AircraftInfo>()) << "the hangar keeps its vehicle";
}

}  // namespace
}  // namespace skyrend
