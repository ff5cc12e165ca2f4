/*
 * Checks the player counts shown in the lobby and the notice about a failed connection. FakeServer
 * holds a count for each composed game version; a chain of NetworkStats rows looks up its versions
 * and writes the texts, and a NetworkStatsSUM adds up the rows it is given. The last test stores a
 * network error before opening the menu and expects its message once.
 */
#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/net/session/lobby.h"
#include "game/net/session/network_stats.h"
#include "support/fake_server.h"
#include "support/menu.h"

namespace skyrend {
namespace {

TEST(LobbyStatistics, QueriersCountInTurnAndASumAddsThemUp) {
  Driver driver{{.firstScene = "empty"}};
  FakeServer& server = FakeServer::install();
  GlobalGamePlayInterface::compatibleTerrains = {"Terrain_Midway"};
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  server.playersByVersion = {{Global::composeGameVersion("None", "Easy"), 4},
                             {Global::composeGameVersion("Terrain_Midway", "Hard"), 7},
                             {Global::composeGameVersion("Terrain_Hamburg", "Hard"), 9}};

  Object& panel = Scene::create("Panel");
  // The panel stays inactive until the rows, their links and the sum are wired, so activating it
  // below starts from a complete chain.
  panel.setActive(false);
  const auto querier = [&](const char* name, TerrainID map, GameDiffMode mode) -> NetworkStats& {
    Object& row = Scene::create(name);
    row.setParent(&panel);
    auto& stats = row.add<NetworkStats>();
    stats.terrainID = map;
    stats.gameMode = mode;
    stats.txtText = row.add<Text>();
    stats.isMainQuerier = false;
    return stats;
  };
  NetworkStats& easy = querier("Easy", TerrainID::None, GameDiffMode::Easy);
  // A row with mode None is counted under the global gameDiffMode: this one finds the 7 stored for
  // Midway and Hard.
  NetworkStats& midway = querier("Midway", TerrainID::Terrain_Midway, GameDiffMode::None);
  NetworkStats& hamburg = querier("Hamburg", TerrainID::Terrain_Hamburg, GameDiffMode::None);
  easy.isMainQuerier = true;
  easy.nextNetworkStats = midway;
  midway.nextNetworkStats = hamburg;
  auto& sum = panel.add<NetworkStatsSUM>();
  sum.networkStats = {easy, midway};
  Object& sumText = Scene::create("Sum");
  sumText.setParent(&panel);
  sum.txtSUM_Hard = sumText.add<Text>();
  panel.setActive(true);

  driver.waitUntil([&] { return midway.txtText->text == "(7 playing)"; }, 10, "Midway uncounted");
  EXPECT_EQ(easy.txtText->text, "(4 playing)");
  // Hamburg has 9 players on the server, so after this wait an empty text means that its row was
  // skipped, not that nobody plays there.
  driver.wait(3);
  EXPECT_EQ(hamburg.txtText->text, "") << "the vehicle cannot fly there";
  panel.send("QueryStats");
  EXPECT_EQ(sum.txtSUM_Hard->text, "(11 playing)");
}

TEST(LobbyStatistics, TheMenuSaysOnceWhyTheLastBattleCouldNotConnect) {
  NetworkIssueController::networkErrorString = "ExceptionOnConnect";
  Menu menu;
  EXPECT_TRUE(Driver::shows("Failed To Connect to game server."));
  // Loading the menu a second time shows that the notice does not come back.
  menu.run("tap OK\nscene MainUI\nwait 2.1");
  EXPECT_FALSE(Driver::shows("Failed To Connect"));
  EXPECT_EQ(NetworkIssueController::notice("DisconnectByServerLogic"),
            "Unknown Network Error:\nDisconnectByServerLogic");
}

}  // namespace
}  // namespace skyrend
