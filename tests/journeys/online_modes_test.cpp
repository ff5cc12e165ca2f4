#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/online/mc_mission_stages.h"
#include "game/modes/online/panel_wait_for_player_controller.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"
#include "support/newcomer.h"
#include "support/online_world.h"

namespace skyrend {
namespace {

/// This process's own game, as a player on that server.
void playOn(const ServerProcess& server, const std::string& callsign) {
  Realtime::setTransport(
      std::make_unique<EnetTransport>(EnetTransport::Options{.server = server.address()}));
  Credentials::set(Realtime::kTicketKey, server.ticket(callsign));
}

// From the first start of the game to the co-op lobby.
constexpr const char* kToTheCoopLobby = R"(tap Continue within 5
expect-text "Welcome to Skyrend" within 3
tap No
tap OK
tap "To battle"
tap Co-op within 1
expect Scene.name == MultiplayerCampaign within 10)";

Ref<MC_MissionController> coopMission() { return Scene::first<MC_MissionController>(); }

TEST(Journey, AWingmanJoinsAHostedCoopMissionThatThenRunsThroughItsStages) {
  const ServerProcess server;
  Newcomer host(true);
  playOn(server, "Leader");
  host.open({"Co-op"});
  host.run(R"(expect Scene.name == MultiplayerCampaign within 10
tap "Host a mission" within 5
tap Missions within 1
tap Pacific within 1
tap "Midway Patrol" within 1
wait 0.8
tap Fly
expect Scene.name == MainGamePlay within 10)");
  TestPilot& pilot = host.awaitAircraft();
  host.waitUntil([] { return Clock::scale() == 0; }, 40, "the host did not wait for a wingman");
  const auto panel = Scene::first<PanelWaitForPlayerController>();
  ASSERT_TRUE(panel && panel->panel->activeSelf());
  EXPECT_EQ(Realtime::room()->maxPlayers, 4);
  host.picture("coop-waiting-for-a-wingman");

  GameProcess wingman(server, "Wingman", "skyrend-drive --real-time --seed 11");
  wingman.send(std::string(kToTheCoopLobby) + R"(
expect-text "Midway" within 60
wait 1.2
tap Join
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == false within 60
get GlobalNetwork.isUnlimitedCannon
get GlobalGamePlayInterface.gameDiffMode
get Global.PlayerAircraftName)");
  host.waitUntil([] { return Clock::scale() == 1; }, 150, "play did not resume for the wingman");
  EXPECT_FALSE(panel->panel->activeSelf());
  host.waitUntil([] { return !Realtime::room()->open; }, 5, "the room stayed open");
  EXPECT_EQ(coopMission()->currentStageIndex, 1);
  ASSERT_TRUE(wingman.awaitOutput("GlobalNetwork.isUnlimitedCannon = false", 90))
      << wingman.output();
  EXPECT_TRUE(wingman.awaitOutput("GlobalGamePlayInterface.gameDiffMode = Hard", 1));
  EXPECT_TRUE(wingman.awaitOutput("Global.PlayerAircraftName = prop_US_P35_player", 1));

  pilot.flyTo(Scene::find("Rendezvous"), 120);
  host.waitUntil([] { return coopMission()->currentStageIndex == 2; }, 150,
                 "the host never reached the lagoon");
  host.picture("coop-intercept");
  host.fightUntil([] { return coopMission()->currentStageIndex == 3; }, 300,
                  "no raider was shot down");
  EXPECT_GE(GlobalGameSession::my_score, 1);
  EXPECT_EQ(wingman.finish(), 0) << wingman.output();
}

}  // namespace
}  // namespace skyrend
