#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"
#include "support/newcomer.h"
#include "support/online_world.h"
#include "support/program.h"

namespace skyrend {
namespace {

// From the first start of the game to an Arcade battle in the air, on the server of --server, where
// the pilot banks and lets the autopilot hold the turn.
constexpr const char* kToArcadeBattle = R"(tap Continue within 5
expect-text "Welcome to Skyrend" within 3
tap No
tap OK
tap "To battle"
tap "Online battle" within 1
tap "Random battle" within 1
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == false within 40
tilt 0.5 0
wait 1.5
tilt 0 0
key P
get Scene.name)";

/// This process's own game, as a second player on that server.
void playOn(const ServerProcess& server) {
  Realtime::setTransport(
      std::make_unique<EnetTransport>(EnetTransport::Options{.server = server.address()}));
  Credentials::set(Realtime::kTicketKey, server.ticket("Hunter"));
}

std::string roomChat() { return Driver::value("RoomChat:Text.text").describe(); }

TEST(Journey, TwoPlayersMeetInAnArcadeRoomAndOneShootsTheOtherDown) {
  const ServerProcess server;
  GameProcess quarry(server, "Quarry", "skyrend-drive --real-time --seed 7");
  // It circles while the hunter comes, and then flies straight and level.
  quarry.send(std::string(kToArcadeBattle) +
              "\nwait 100\nkey P\ntilt -0.5 0\nwait 1.5\ntilt 0 0\nkey P");
  ASSERT_TRUE(quarry.awaitOutput("Scene.name = MainGamePlay", 90)) << quarry.output();

  if (std::getenv("SKYREND_VERBOSE")) Log::setThreshold(LogLevel::Info);
  Newcomer hunter(true);
  playOn(server);
  hunter.open({"Online battle", "Random battle"});
  try {
    hunter.awaitAircraft();
  } catch (...) {
    hunter.shot("/tmp/ss/hunter-fail.png");
    hunter.run("get Scene.name\nui");
    throw;
  }
  hunter.waitUntil([] { return Realtime::players().size() == 2; }, 10,
                   "the two players are not in one room");
  hunter.picture("online-arcade-meeting");
  double nextReport = 0;
  hunter.fightUntil(
      [&] {
        if (std::getenv("SKYREND_VERBOSE") && Clock::precise() > nextReport) {
          nextReport = Clock::precise() + 10;
          const Ref<Object> enemy = Newcomer::easiestEnemy();
          const Ref<Object> seaLevel = Scene::findTagged("SeaLevel");
          if (enemy) {
            logInfo("enemy {} at {} m, copy at {}", enemy->name(),
                    distance(enemy->position(), Newcomer::player().position()),
                    Value(enemy->position() - seaLevel->position()).describe());
            quarry.send("get #Player:Object.position\nget SeaLevel:Object.position");
          }
        }
        return GlobalGameSession::my_Air_kills > 0;
      },
      240, "the hunter shot nobody down");
  hunter.wait(2);
  hunter.picture("online-arcade-kill");

  EXPECT_EQ(GlobalGameSession::my_Air_kills, 1);
  EXPECT_TRUE(contains(roomChat(), "fragged by")) << roomChat();
  quarry.send("expect-text \"fragged by\" within 10\nget GlobalGameSession.my_Air_kills");
  EXPECT_TRUE(quarry.awaitOutput("GlobalGameSession.my_Air_kills = 0", 20)) << quarry.output();
  EXPECT_EQ(quarry.finish(), 0) << quarry.output();
}

// From the first start of the game to the room browser of a Historical battle over Midway.
constexpr const char* kToTheRoomBrowser = R"(tap Continue within 5
expect-text "Welcome to Skyrend" within 3
tap No
tap OK
tap "To battle"
tap "Online battle" within 1
tap Difficulty
tap Historical
tap Midway
expect Scene.name == MainGamePlay within 10
expect "Room Select:Object.active" == true within 20)";

TEST(Journey, APasscodeRoomMadeInTheBrowserRefusesAWrongCode) {
  const ServerProcess server;
  GameProcess maker(server, "Maker", "skyrend-drive --real-time --seed 3");
  maker.send(std::string(kToTheRoomBrowser) + R"(
tap "With the passcode"
type 123456
tap OK
tap "Create New Room"
expect "Room Select:Object.active" == false within 10
get Scene.name)");
  ASSERT_TRUE(maker.awaitOutput("Scene.name = MainGamePlay", 90)) << maker.output();

  GameProcess joiner(server, "Joiner", "skyrend-drive --real-time --seed 4");
  joiner.send(std::string(kToTheRoomBrowser) + R"(
tap "Room 0" within 10
expect-text "Enter Room Passcode." within 2
type 999999
tap OK
expect-text "Invalid Passcode. Try again!" within 5
tap OK
wait 1.5
tap "Room 0" within 10
expect-text "Enter Room Passcode." within 2
type 123456
tap OK
expect "Room Select:Object.active" == false within 10
get Scene.name)");
  EXPECT_TRUE(joiner.awaitOutput("Scene.name = MainGamePlay", 120)) << joiner.output();
  maker.send("expect-text \" joined.\" within 20\nget GlobalNetwork.isAllowCollisions");
  EXPECT_TRUE(maker.awaitOutput("GlobalNetwork.isAllowCollisions", 30)) << maker.output();
  EXPECT_EQ(joiner.finish(), 0) << joiner.output();
  EXPECT_EQ(maker.finish(), 0) << maker.output();
}

TEST(Journey, AServerThatDiesMidBattleSendsThePlayerBackToTheMenuWithNothingLost) {
  ServerProcess server;
  GameProcess pilot(server, "Survivor");
  pilot.send(kToArcadeBattle);
  ASSERT_TRUE(pilot.awaitOutput("Scene.name = MainGamePlay", 90)) << pilot.output();
  pilot.send("get GlobalPilotProfile.profileCallsign");
  server.crash();
  pilot.send(
      "expect Scene.name == MainUI within 40\n"
      "expect-text \"Unknown Network Error:\" within 5\ntap OK\n"
      "get GlobalPilotProfile.profileCallsign\nwait 1");
  EXPECT_EQ(pilot.finish(60), 0) << pilot.output();
  std::vector<std::string> callsigns = split(pilot.output(), '\n');
  std::erase_if(callsigns,
                [](const std::string& line) { return !line.starts_with("GlobalPilot"); });
  ASSERT_EQ(callsigns.size(), 2u) << pilot.output();
  EXPECT_EQ(callsigns[0], callsigns[1]) << "the profile was not kept";
}

TEST(Journey, AServerThatIsNotThereGivesTheNoticeOnceAndTheMenu) {
  std::string address;
  {
    const ServerProcess gone;  // a port of the range that nobody listens on, once it has ended
    address = gone.address();
  }
  const TempFolder data;
  const Outcome run = runProgram(
      fmt::format("skyrend-drive --real-time --server {} --data {}", address, data.path()),
      std::string(kToArcadeBattle).substr(0, std::string(kToArcadeBattle).find("expect Loading")) +
          "expect Scene.name == MainUI within 40\n"
          "expect-text \"Failed To Connect to game server.\" within 5\ntap OK\nwait 2\n"
          "ui");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(contains(run.output, "Failed To Connect")) << "the notice came twice";
}

}  // namespace
}  // namespace skyrend
