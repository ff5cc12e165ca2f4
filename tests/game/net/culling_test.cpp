/*
 * Checks how nested cells of a CullArea name a position, and how those cells serve as server
 * groups for a vehicle's updates. One test calls activeCells directly, at opposite corners and
 * beyond the edge. The other starts an online battle against a FakeServer and compares the groups
 * that server recorded with the cells of the vehicle's present position.
 */
#include "game/core/global.h"
#include "game/core/sea_level.h"
#include "game/net/culling/cull_area.h"
#include "game/net/culling/network_culling_handler.h"
#include "game/net/proxy/player_manager_net.h"
#include "game/net/session/game_manager.h"
#include "support/battle.h"
#include "support/fake_server.h"

namespace skyrend {
namespace {

TEST(CullArea, NamesTheCellsOfAPositionFromTheWholeAreaDown) {
  Driver driver{{.firstScene = "empty"}};
  CullArea& area = Scene::create("Area").add<CullArea>();  // 200 km, 4 × 4 and then 3 × 3 each
  // Numbers run on from level to level: 1 is the whole area, 2 to 17 are the 4 × 4 cells, and 18
  // to 161 are their 16 · 9 = 144 parts. Opposite corners therefore get the first and the last
  // number of each level.
  EXPECT_EQ(area.activeCells({-99'000, 0, -99'000}), (std::vector<int>{1, 2, 18}));
  EXPECT_EQ(area.activeCells({99'000, 0, 99'000}), (std::vector<int>{1, 17, 161}));
  EXPECT_EQ(area.activeCells({900'000, 0, 0}), area.activeCells({99'999, 0, 0}))
      << "beyond the edge is the edge's cell";
  EXPECT_TRUE(area.orderTable(0).empty());
  EXPECT_TRUE(area.orderTable(4).empty());
}

class CulledBattle : public testing::Test {
 protected:
  CulledBattle() {
    Battle::choose({});
    Global::playOnlineMode = true;
  }

  Driver driver{{.firstScene = "empty"}};
  FakeServer& server = FakeServer::install();
};

TEST_F(CulledBattle, UpdatesGoToTheVehiclesCellsInTurnAndTheClientHearsThoseAroundIt) {
  driver.run("scene MainGamePlay");
  driver.waitUntil([] { return Scene::findTagged("Player") != nullptr; }, 20, "no spawn");
  driver.wait(2);
  const CullArea& area = *Scene::first<CullArea>();
  Object& proxy = *Battle::environment().get<GameManager>()->player;
  Object& vehicle = *proxy.get<PlayerManagerNET>()->player;
  const std::vector<int> cells = area.activeCells(vehicle.position());
  EXPECT_EQ(server.groupsHeard, cells);
  for (const int cell : cells) {
    EXPECT_GT(std::ranges::count(server.stateGroups, cell), 0) << "no update went to " << cell;
  }

  // Within its finest cell nothing changes; into the next one, one request moves it.
  const int changes = server.groupChanges;
  vehicle.setPosition(vehicle.position() + Vec3(100, 0, 0));
  driver.wait(0.1f);
  EXPECT_EQ(server.groupChanges, changes);
  // A finest cell is 200 km / 4 / 3 ≈ 16.7 km wide, so a step of 20 km is longer than the cell.
  vehicle.setPosition(vehicle.position() + Vec3(20'000, 0, 0));
  driver.wait(0.1f);
  EXPECT_EQ(server.groupChanges, changes + 1);
  EXPECT_EQ(server.groupsHeard, area.activeCells(vehicle.position()));
}

}  // namespace
}  // namespace skyrend
