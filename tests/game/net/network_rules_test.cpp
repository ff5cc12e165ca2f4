/*
 * Checks which network rules, time of day and server region a player ends up with. The
 * NetworkRules tests enter a FakeServer room as a chosen actor and count the requests the client
 * sends; the joiner's test also delivers replies by hand, then reads the global settings and the
 * scene's clock. The region test needs no server: it sends menu messages and reads the choice back
 * from the preferences.
 */
#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/settings/global_network.h"
#include "game/net/session/global_game_play_region_controller.h"
#include "game/world/sky/sun_moon_controller.h"
#include "support/battle.h"
#include "support/fake_server.h"

namespace skyrend {
namespace {

constexpr int kRulesView = 2;
constexpr int kMaster = 2, kStranger = 4;

class NetworkRules : public testing::Test {
 protected:
  // Both members below are built before this body runs, which is why it can already fill in the
  // server.
  NetworkRules() {
    Battle::choose({});
    Global::playOnlineMode = true;
    // Actor 3 makes the client a joiner behind kMaster, actor 2; the test that wants the client
    // itself as master overwrites this with 1 before entering.
    server.clientActor = 3;
    server.rooms = {{.name = "1_0_land_fighter",
                     .maxPlayers = 12,
                     .properties = {{"Terrain", "Terrain_Oahu2"}, {"MissionName", "default"}}}};
  }

  Driver driver{{.firstScene = "empty"}};
  FakeServer& server = FakeServer::install();
};

TEST_F(NetworkRules, AJoinerTakesTheMastersRulesAndTimeAndNoOneElses) {
  // Starts at true so that the master's reply, which forbids it, makes a visible change.
  GlobalNetwork::isAllowFriendlyFires = true;
  driver.run("scene MainGamePlay");
  server.addPeer(kMaster);
  server.addPeer(kStranger);
  driver.waitUntil([&] { return server.calls("RequestTimeSync") == 1; }, 20,
                   "the joiner did not ask the master for the time");
  EXPECT_EQ(server.calls("RequestNetSettings"), 1);

  const Values forbidding{true, false, true, false, false, false};
  server.deliverCall(kStranger, kRulesView, "ReplyNetSettings",
                     {false, true, false, true, true, true});
  server.deliverCall(kStranger, kRulesView, "ReplyTimeSync", {3.f, 0.f});
  driver.wait(0.1f);
  EXPECT_TRUE(GlobalNetwork::isAllowFriendlyFires) << "only the master sets the rules";
  server.deliverCall(kMaster, kRulesView, "ReplyNetSettings", forbidding);
  server.deliverCall(kMaster, kRulesView, "ReplyTimeSync", {21.f, 30.f});
  driver.wait(0.1f);
  EXPECT_FALSE(GlobalNetwork::isAllowFriendlyFires);
  EXPECT_TRUE(GlobalNetwork::isAllowCollisions && GlobalNetwork::isNoDamage);
  const auto clock = Scene::first<SunMoonController>();
  EXPECT_EQ(clock->hour, 21);
  EXPECT_EQ(clock->minute, 30);
}

TEST_F(NetworkRules, TheMasterAsksItselfForTheRulesAndNoOneForTheTime) {
  server.clientActor = 1;
  driver.run("scene MainGamePlay");
  driver.waitUntil([] { return Scene::findTagged("Player") != nullptr; }, 20, "no spawn");
  driver.wait(0.1f);
  EXPECT_EQ(server.calls("RequestNetSettings"), 0) << "a call to oneself stays here";
  EXPECT_EQ(server.calls("RequestTimeSync"), 0);
}

TEST(ServerRegion, TheChoiceOutlivesTheGameAndAnUnknownIndexChangesNothing) {
  Driver driver{{.firstScene = "empty"}};
  Object& menu = Scene::create("Region");
  menu.add<GlobalGamePlayRegionController>();
  menu.send("ChangeServerRegion", 3);
  // Index 3 selects eu; 7 has no region, so both the code and the saved index must stay as 3 left
  // them.
  menu.send("ChangeServerRegion", 7);
  EXPECT_EQ(GlobalGamePlayRegionController::selected_region_code, "eu");
  // Overwriting the static stands in for a new start of the game: the eu found afterwards can then
  // have come only from the saved choice.
  GlobalGamePlayRegionController::selected_region_code = "us";
  GlobalGamePlayRegionController::ReadServerSelection();
  EXPECT_EQ(GlobalGamePlayRegionController::selected_region_code, "eu");
  EXPECT_EQ(Preferences::getInt(GlobalGamePlayRegionController::kPreferenceKey), 3);
}

}  // namespace
}  // namespace skyrend
