// A battle's result reaches the leaderboard of a running server, and the pilot finds it there.

#include "engine/ui/text.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/flight/sim_aircraft.h"
#include "game/online/leaderboard_panel_controller.h"
#include "game/online/playfab_login.h"
#include "support/newcomer.h"
#include "support/services_server.h"

namespace skyrend {
namespace {

TEST(Journey, APilotFindsTheirBattleOnTheLeaderboard) {
  const ServicesServer server;
  setenv("SKYREND_SERVICES", server.address().c_str(), 1);
  Newcomer newcomer;
  // The server answers in the wall clock's time, which this game, running ahead of it, crosses in
  // many of its own seconds on a busy machine.
  newcomer.waitUntil([] { return !PlayfabLogin::playerPlayfabID.empty(); }, 120,
                     "the game did not sign in");
  const std::string callsign = GlobalPilotProfile::profileCallsign;

  newcomer.open({"Open Dogfight", "Add Axis", "Only Bombers", "Offer NAZI_STUKA"});
  newcomer.run("type \"3\"\ntap OK");
  newcomer.tap("Fly");
  newcomer.awaitAircraft();
  newcomer.fightUntil([] { return GlobalGameSession::my_Air_kills > 0; }, 1200,
                      "nobody was shot down");
  newcomer.endBattle();
  const GlobalGameSession& summary = *Scene::first<GlobalGameSession>(Search::All);
  newcomer.waitUntil([&] { return summary.btnDismiss->active(); }, 20, "no summary was counted up");
  const std::string kills = summary.AirKills->text;
  ASSERT_GE(parseInt(kills), 1);
  newcomer.tap("Dismiss");

  newcomer.run("tap Pilot within 2\ntap Leaderboard within 1");
  // Two calls to the server, the battle's record and the board, each answered in the wall clock's
  // time: on a busy machine that is many of this game's seconds, as for the sign-in above.
  newcomer.waitUntil([] { return !Scene::all<LeaderboardPanelItemController>().empty(); }, 120,
                     "the leaderboard stayed empty");
  newcomer.picture("leaderboard_after_a_battle");
  // The pilot's own record comes first, and again among the top records.
  const auto rows = Scene::all<LeaderboardPanelItemController>();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_EQ(row->textCallsign->text, callsign);
    EXPECT_EQ(row->textAir_GND_Kill->text, kills);
    EXPECT_EQ(row->textRank->text, "1");
  }
  EXPECT_FALSE(contains(server.log(), ".php?"));
}

}  // namespace
}  // namespace skyrend
