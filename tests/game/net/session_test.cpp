/*
 * Checks an online session from matching and naming to leaving, and what clients may tell each
 * other meanwhile. The OnlineBattle tests enter a FakeServer room, add peers or deliver calls
 * under a chosen actor number, then read the room's properties, the kill counts or the scene that
 * results. One of them lets the server mirror the player, so that outgoing motion and events drive
 * a copy in the same scene. Quick match, user ids and motion correction are tested without a
 * battle.
 */
#include "engine/physics/body.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/net/proxy/player_manager_net.h"
#include "game/net/proxy/state_observer_controller.h"
#include "game/net/session/game_manager.h"
#include "game/net/session/game_manager_net_survival.h"
#include "game/net/session/lobby.h"
#include "game/online/military_unit_manager.h"
#include "support/battle.h"
#include "support/fake_server.h"

namespace skyrend {
namespace {

class OnlineBattle : public testing::Test {
 protected:
  OnlineBattle() {
    Battle::choose({});
    Global::playOnlineMode = true;
  }

  // Waits until the room is joined before adding the peer, then runs one frame so that the client
  // can take note of it.
  void enter() {
    driver.run("scene MainGamePlay");
    driver.waitUntil(Realtime::inRoom, 1, "no room was entered");
    server.addPeer();
    Scene::runFrame();
  }

  Driver driver{{.firstScene = "empty"}};
  FakeServer& server = FakeServer::install();
};

TEST(QuickMatch, GoesByTierClassAndFreePlaces) {
  const struct {
    const char* type;
    Room room;
    bool suits;
  } cases[] = {
      {"tank", {"7.25_2_tank", 1, 12}, true},     {"tank", {"1.5_2_bomber", 1, 12}, false},
      {"tank", {"9.0_3_tank", 1, 12}, false},     {"tank", {"7.25_2_tank", 12, 12}, false},
      {"bomber", {"1_2_Naval", 1, 12}, false},    {"aa", {"1_2_naval", 1, 12}, true},
      {"aa", {"1_2_naval", 1, 12, false}, false}, {"aa", {"nameless", 1, 12}, false},
  };
  // Room names read as three parts split by underscores; the second goes with this level and the
  // third with the aircraft's type. So 7.25_2_tank suits a tank of level 2 while 9.0_3_tank does
  // not, and the type aa goes to naval rooms.
  Global::PlayerAircraftTierLevel = 2;
  for (const auto& [type, room, suits] : cases) {
    Global::PlayerAircraftType = type;
    EXPECT_EQ(GameManagerNETSurvival::suitsQuickMatch(room), suits) << type << " " << room.name;
  }
}

TEST(OnlineUserId, DiffersBetweenGamesStartedWithOneSeedAtOneMoment) {
  // The room server lets one user id into a room once, so a repeated id would keep a player out.
  std::set<std::string> ids;
  for (int game = 0; game < 8; ++game) {
    // The generator is put back to the same state before each id, so the ids have to differ
    // through something other than its draws.
    gameRandom() = RandomStream(7);
    ids.insert(GameManager::newUserId());
  }
  EXPECT_EQ(ids.size(), 8u);
}

TEST_F(OnlineBattle, NamesThePlayerMakesARoomAndLeavesAfterThreePauses) {
  GlobalPilotProfile::profileCallsign = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  MilitaryUnitManager::myUnitTag = "abc";
  enter();
  // The callsign of 25 letters is cut after 20, at T, and the unit's tag follows in capitals.
  EXPECT_EQ(server.login->playerName, "ABCDEFGHIJKLMNOPQRST << ABC >>");
  EXPECT_TRUE(Realtime::room()->name.ends_with("_0_land_fighter"));
  EXPECT_EQ(property<std::string>(Realtime::roomProperties(), "Terrain"), "Terrain_Oahu2");
  // The room must survive two pauses: the check at the head of the loop runs before each one, and
  // the menu is expected after the third.
  for (int pause = 1; pause <= 3; ++pause) {
    EXPECT_TRUE(Realtime::inRoom());
    Device::announceSuspended(true);
    Device::announceSuspended(false);
  }
  driver.run("expect Scene.name == MainUI within 0.1");
}

TEST_F(OnlineBattle, AFailedConnectionOrAPeersBadMapLeadsBackToTheMenu) {
  // The property holds a path where a terrain's name belongs. Joining still succeeds, as enter
  // requires; the battle is given up afterwards.
  server.rooms = {
      {.name = "1_0_x", .maxPlayers = 12, .properties = {{"Terrain", "../../scenes/boot"}}}};
  enter();
  driver.run("expect Scene.name == MainUI within 4");

  Realtime::setTransport(nullptr);
  driver.run("scene MainGamePlay\nexpect Scene.name == MainUI within 0.1");
  EXPECT_EQ(NetworkIssueController::networkErrorString, "ExceptionOnConnect");
}

TEST_F(OnlineBattle, KillsCountOnlyFromTheirVictimAndAnAiVictimIsNotNamed) {
  enter();
  server.addPeer(3);
  const Ref<Player> me = Realtime::localPlayer(), peer = Realtime::player(FakeServer::kPeer);
  // Actor 3 reports a kill of somebody else, then one without a victim; the last call is sent by
  // the very peer it names as victim. One kill in total is what remains.
  server.deliverCall(3, 1, "RPC_ReportKillCreditTo", {peer, me, 1});
  server.deliverCall(3, 1, "RPC_ReportKillCreditTo", {Value(), me, 1});
  server.deliverCall(FakeServer::kPeer, 1, "RPC_ReportKillCreditTo", {peer, me, 4});
  Scene::runFrame();
  EXPECT_EQ(GlobalGameSession::my_Air_kills, 0);
  EXPECT_EQ(GlobalGameSession::my_Ground_kills, 1);

  Battle::environment().send("AIR_kill_report", peer, true);
  const std::string chat = Driver::value("RoomChat:Text.text").describe();
  EXPECT_TRUE(contains(chat, "Peer 2 fragged by") && !contains(chat, "by Peer 2")) << chat;
}

TEST_F(OnlineBattle, AJoinerTakesTheRoomsMapAndMendsItsSpawnIndex) {
  server.rooms = {{.name = "1_0_x",
                   .maxPlayers = 12,
                   .properties = {{"Terrain", "Terrain_Midway"}, {"SpawnIndex", -7}}}};
  enter();
  driver.waitUntil([] { return Scene::findTagged("Player") != nullptr; }, 20, "no spawn");
  EXPECT_EQ(Global::TerrainPrefabName, "Terrain_Midway");
  // Reads the room's own properties, so the index has been written back to the room and not just
  // corrected locally: -7 became 1.
  EXPECT_EQ(property<int>(Realtime::roomProperties(), "SpawnIndex"), 1);
  EXPECT_FALSE(Driver::object("Time Button").active());
}

TEST_F(OnlineBattle, AMissionThatDoesNotExistEndsTheBattle) {
  Global::SelectedMissionPrefabName = "MasterMission";
  server.rooms = {
      {.name = "1_0_x",
       .maxPlayers = 12,
       .properties = {{"Terrain", "Terrain_Oahu2"}, {"MissionName", "../../panels/MessageBox"}}}};
  enter();
  driver.run("expect-text \"could not be loaded\" within 3\nexpect Scene.name == MainUI within 2");
}

// The peer mirrors the player, so the player's own events come back onto an observer copy.
TEST_F(OnlineBattle, AVehiclesMotionAndEventsReplayOnItsCopy) {
  server.mirror = true;
  enter();
  server.addPeer(3);
  Ref<PlayerManagerNET> proxy;
  driver.waitUntil(
      [&] {
        for (const auto each : Scene::all<PlayerManagerNET>())
          proxy = each->isRemote ? each : proxy;
        return proxy && proxy->player && proxy->player->active();
      },
      30, "no copy appeared");
  Object& own = *Battle::environment().get<GameManager>()->player->get<PlayerManagerNET>()->player;
  Object& copy = *proxy->player;
  // Copy and original fly close together in one scene. Colliders of whatever shape, found by the
  // ending of their type name, are switched off on the copy so that the two cannot crash into each
  // other.
  for (const auto collider : copy.allBelow<Component>()) {
    if (collider->type().name.view().ends_with("Collider")) collider->setEnabled(false);
  }
  driver.wait(3);
  EXPECT_LT(distance(copy.position(), own.position()), 25);
  EXPECT_EQ(PlayerManagerNET::FindTarget(copy.name()).get(), &copy);
  EXPECT_FALSE(PlayerManagerNET::FindTarget("x~100"));

  // The copy asked for the state of the gear, which went up before it was there.
  const auto shown = copy.get<StateObserverController>();
  EXPECT_TRUE(shown->gearUp);
  // Actor 3 does not own the copy, so its call is ignored although it is addressed to the right
  // view; the lowering that counts comes from the mirrored owner below.
  server.deliverCall(3, proxy->photonView2->id, "RPC_LandingGearDown");
  driver.wait(0.1f);
  EXPECT_TRUE(shown->gearUp) << "only the owner speaks for the copy";
  own.broadcast("ToggleGear");
  driver.waitUntil([&] { return !shown->gearUp; }, 5, "the copy's gear stayed up");

  // A hit on the copy is its owner's to count.
  copy.getBelow<PartialDamageController>()->sendUp("Damage", Vec2(5, kAxis));
  driver.wait(0.2f);
  EXPECT_EQ(server.calls("RPC_PartialDamage"), 1);
}

TEST(RemoteMotion, GlidesWhenNearAndJumpsAfterAHundredStepsAstray) {
  using Rule = RemoteMotion::Rule;
  // After one step the move is gap · factor · frame / 100: the aircraft closes 10 · 10 / 100 = 1
  // unit per second, the surface vehicle 3 · 243 / 100 = 7.29. At a gap of 250 the body stays put
  // for 99 steps and covers the whole 250 on the hundredth.
  const struct {
    Rule rule;
    float gap;
    int steps;
    float moved;
  } cases[] = {{Rule::Aircraft, 10, 1, 10 * 10 * Clock::kFrame / 100},
               {Rule::Surface, 3, 1, 3 * 243 * Clock::kFrame / 100},
               {Rule::Aircraft, 250, 99, 0},
               {Rule::Aircraft, 250, 100, 250}};
  for (const auto& [rule, gap, steps, moved] : cases) {
    Body& body = *spawnYaml("Body: ").get<Body>();
    RemoteMotion motion;
    ASSERT_TRUE(motion.receive({kRight * gap, Quat(), kUp * 100.f}, Realtime::serverTime()));
    for (int i = 0; i < steps; ++i) motion.correctPosition(body, {}, rule);
    EXPECT_NEAR(body.object().position().x, moved, 1e-4f) << gap << " " << steps;
  }
}

}  // namespace
}  // namespace skyrend
