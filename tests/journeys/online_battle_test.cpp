#include <chrono>
#include <thread>

#include "engine/content/node.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/online/mc_mission_stages.h"
#include "services/realtime/realtime.h"
#include "support/online_play.h"
#include "support/program.h"

namespace skyrend {
namespace {

// From the first start of the game to an Arcade battle in the air, on the server of --server.
std::string toArcadeStart() {
  return toTheBattleMenu("\"Online battle\"") + R"(
tap "Random battle" within 1
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == false within 40
)";
}

/// There the pilot banks and lets the autopilot hold the turn.
std::string toArcadeBattle() {
  return toArcadeStart() + kAwaitTheAircraft + R"(
tilt 0.5 0
wait 1.5
tilt 0 0)" +
         kEngageTheAutopilot + "\nget Scene.name";
}

/// Each vehicle of `Scene.vehicles`, by name, with its place from the "SeaLevel" object.
using Vehicles = std::vector<std::pair<std::string, Vec3>>;

Vehicles vehiclesOf(const Value& list) {
  Vehicles vehicles;
  for (const Value& entry : list.to<Values>().value_or(Values())) {
    const Values pair = entry.to<Values>().value_or(Values());
    const auto place = pair.size() == 2 ? pair[1].to<Vec3>() : std::nullopt;
    if (place) vehicles.emplace_back(pair[0].describe(), *place);
  }
  return vehicles;
}

Vehicles vehiclesHere() { return vehiclesOf(Driver::value("Scene.vehicles")); }

/// The last answer to "get Scene.vehicles" that a game printed in full; empty if none.
std::optional<Vehicles> vehiclesPrinted(const std::string& output) {
  constexpr std::string_view kAnswer = "Scene.vehicles = ";
  const std::size_t at = output.rfind(kAnswer);
  const std::size_t end = at == std::string::npos ? at : output.find('\n', at);
  if (end == std::string::npos) return std::nullopt;
  const std::string list = output.substr(at + kAnswer.size(), end - at - kAnswer.size());
  return vehiclesOf(Node::parse(list, "answer").guess());
}

std::string describe(const Vehicles& vehicles) {
  std::string text;
  for (const auto& [name, place] : vehicles)
    text += fmt::format("{} at {:.0f} {:.0f} {:.0f}; ", name, place.x, place.y, place.z);
  return text;
}

/// A player's vehicle and its copies on other devices end in the same "~" and id.
std::string viewSuffix(const std::string& name) {
  const std::size_t tilde = name.rfind('~');
  return tilde == std::string::npos ? std::string() : name.substr(tilde);
}

/// Compares the other player's vehicle, as that player's device has it, with its copy here, while
/// the game goes on: within 50 m in steady flight. The two are read a few frames apart.
class CopyCheck {
 public:
  explicit CopyCheck(GameProcess& other) : other_(other) {}

  /// Asks, then looks for the answer at each later call; true once it has compared.
  bool poll() {
    if (compared_ >= 0) return true;
    if (asked_ == std::string::npos) {
      asked_ = other_.output().size();
      other_.send("get Scene.vehicles");
      return false;
    }
    const std::optional<Vehicles> theirs = vehiclesPrinted(other_.output().substr(asked_));
    if (!theirs) return false;
    compared_ = 0;
    for (const auto& [name, place] : vehiclesHere()) {
      if (!contains(name, "observer~")) continue;
      for (const auto& [ownName, ownPlace] : *theirs) {
        if (viewSuffix(ownName) != viewSuffix(name)) continue;
        EXPECT_LT(distance(ownPlace, place), 50) << name << " is not where " << ownName << " is";
        ++compared_;
      }
    }
    EXPECT_EQ(compared_, 1) << "the other's vehicle and its copy here";
    return true;
  }

 private:
  GameProcess& other_;
  std::size_t asked_ = std::string::npos;
  int compared_ = -1;
};

/// Whether the other player's vehicle is near enough to this player's to be seen from it.
bool withinSight() {
  constexpr float kSight = 3000;  // m
  const Vehicles vehicles = vehiclesHere();
  return std::ranges::any_of(vehicles, [&](const auto& copy) {
    return contains(copy.first, "observer~") && std::ranges::any_of(vehicles, [&](const auto& own) {
             return !contains(own.first, "observer~") && distance(own.second, copy.second) < kSight;
           });
  });
}

std::string roomChat() { return Driver::value("RoomChat:Text.text").describe(); }

TEST(Journey, TwoPlayersMeetInAnArcadeRoomAndOneShootsTheOtherDown) {
  const ServerProcess server;
  GameProcess quarry(server, "Quarry", "skyrend-drive --real-time --seed 7");
  // The quarry heads for the other side, which its start faces, straight and level on the
  // autopilot. The hunter sets out once the quarry's room is there, while the quarry still waits
  // to spawn: each launch and spawn takes its own seconds, which the two then spend at once.
  const std::string start = toArcadeStart();
  const std::size_t spawned = start.find("expect Loading");
  quarry.send(start.substr(0, spawned) + "wait 3\nget Scene.name\n" + start.substr(spawned) +
              kEngageTheAutopilot + "\nget Scene.time");
  Newcomer hunter(true);
  ASSERT_TRUE(quarry.awaitOutput("Scene.name = MainGamePlay", 90)) << quarry.lastLines();

  playOn(server, "Hunter");
  hunter.open({"Online battle", "Random battle"});
  hunter.awaitAircraft();
  hunter.waitUntil([] { return Realtime::players().size() == 2; }, 10,
                   "the two players are not in one room");
  hunter.picture("online-arcade-meeting");
  // Near enough to be seen, the copy here of the quarry that flies straight must keep up with it.
  CopyCheck copyCheck(quarry);
  hunter.fightUntil(
      [&] {
        if (withinSight()) copyCheck.poll();
        return GlobalGameSession::my_Air_kills > 0;
      },
      240, "the hunter shot nobody down");
  EXPECT_TRUE(copyCheck.poll()) << "the copy was never compared";
  hunter.wait(2);
  hunter.picture("online-arcade-kill");

  EXPECT_EQ(GlobalGameSession::my_Air_kills, 1);
  EXPECT_TRUE(contains(roomChat(), "fragged by")) << roomChat();
  quarry.send("expect-text \"fragged by\" within 10\nget GlobalGameSession.my_Air_kills");
  EXPECT_TRUE(quarry.awaitOutput("GlobalGameSession.my_Air_kills = 0", 20)) << quarry.lastLines();
  EXPECT_EQ(quarry.finish(), 0) << quarry.lastLines();
}

TEST(Journey, TheMasterCrashesAndTheRoomGoesOnUnderTheNextOneForALateJoinerToo) {
  const ServerProcess server;
  GameProcess leader(server, "Leader", "skyrend-drive --real-time --seed 11");
  leader.send(toArcadeBattle());
  ASSERT_TRUE(leader.awaitOutput("Scene.name = MainGamePlay", 90)) << leader.lastLines();

  Newcomer wingman(true);
  playOn(server, "Hunter");
  wingman.open({"Online battle", "Random battle"});
  wingman.awaitAircraft();
  wingman.waitUntil([] { return Realtime::players().size() == 2; }, 10,
                    "the two players are not in one room");
  ASSERT_FALSE(Realtime::isMaster());

  // The leader's game dies without a word to the server.
  leader.crash();
  wingman.waitUntil([] { return Realtime::isMaster(); }, 30, "the room was not handed over");
  EXPECT_EQ(Realtime::players().size(), 1u);
  wingman.waitUntil([] { return contains(roomChat(), " left."); }, 5, "nobody was seen to leave");
  EXPECT_TRUE(Newcomer::flies(Scene::findTagged("Player")));

  // Somebody joins late, and finds every vehicle of the room where it flies here.
  GameProcess latecomer(server, "Latecomer", "skyrend-drive --real-time --seed 13");
  latecomer.send(toArcadeBattle());
  // Each device has the other's vehicles a little after the latecomer flies.
  std::optional<Vehicles> theirs;
  Vehicles ours;
  const auto latecomerHere = [&] {
    return std::ranges::any_of(ours,
                               [](const auto& copy) { return contains(copy.first, "observer~"); });
  };
  for (int look = 0; look < 30 && !(theirs && theirs->size() == ours.size() && latecomerHere());
       ++look) {
    const std::size_t asked = latecomer.output().size();
    latecomer.send("wait 1\nget Scene.vehicles");
    wingman.waitUntil(
        [&] { return (theirs = vehiclesPrinted(latecomer.output().substr(asked))).has_value(); },
        120, "the latecomer did not say what flies");
    ours = vehiclesHere();
  }
  // The latecomer's vehicle is here, and the leader's has gone.
  EXPECT_TRUE(latecomerHere()) << describe(ours);
  EXPECT_EQ(theirs->size(), ours.size()) << describe(ours) << "against " << describe(*theirs);
  for (const auto& [name, place] : ours) {
    const bool there = std::ranges::any_of(*theirs, [&](const auto& copy) {
      return distance(copy.second, place) < 150 && viewSuffix(copy.first) == viewSuffix(name);
    });
    EXPECT_TRUE(there) << name << " is not where it flies, for the latecomer";
  }
  wingman.waitUntil([] { return contains(roomChat(), " joined."); }, 5, "nobody was seen to join");
  EXPECT_EQ(latecomer.finish(), 0) << latecomer.lastLines();
}

/// The computer's aircraft of the room, as this device has them.
std::vector<Ref<AIManagerNET>> flyingAI() {
  std::vector<Ref<AIManagerNET>> flying;
  for (const auto unit : Scene::all<AIManagerNET>()) {
    if (unit->actor && Newcomer::flies(unit->actor)) flying.push_back(unit);
  }
  return flying;
}

/// The vehicles of a game's answer that are not players'.
Vehicles computersOf(const Vehicles& vehicles) {
  Vehicles computers;
  for (const auto& vehicle : vehicles) {
    if (!contains(vehicle.first, "player") && !contains(vehicle.first, "observer")) {
      computers.push_back(vehicle);
    }
  }
  return computers;
}

TEST(Journey, TheHostOfACoopMissionLeavesAndItsRaidersFlyOnUnderTheWingman) {
  const ServerProcess server;
  Newcomer host(true);
  playOn(server, "Leader");
  hostTheMidwayPatrol(host);
  TestPilot& pilot = host.awaitAircraft();
  pilot.takeOff({.height = 1200, .heading = Newcomer::player().euler().y});
  host.waitUntil([] { return Clock::scale() == 0; }, 40, "the host did not wait for a wingman");

  GameProcess wingman(server, "Wingman", "skyrend-drive --real-time --seed 21");
  wingman.send(toTheMidwayPatrol() + "\nget Scene.name");
  host.waitUntil([] { return Clock::scale() == 1; }, 150, "play did not resume for the wingman");
  host.waitUntil([&] { return contains(wingman.output(), "Scene.name = MainGamePlay"); }, 90,
                 "the wingman did not fly\n" + wingman.output());

  // The host forms up over the lagoon, which brings the raiders.
  host.waitUntil([&] { return pilot.state().altitudeAGL > 30; }, 60, "it did not take off");
  pilot.flyTo(Scene::find("Rendezvous"), 110);
  host.waitUntil([] { return flyingAI().size() >= 2; }, 240, "no raiders came");
  for (const auto& unit : flyingAI()) EXPECT_TRUE(unit->get<NetworkView>()->isMine());
  host.picture("coop-raiders-under-the-host");
  // Their copies reach the wingman's device a little after they fly here.
  std::optional<Vehicles> seen;
  for (int look = 0; look < 30 && !(seen && computersOf(*seen).size() >= 2); ++look) {
    const std::size_t asked = wingman.output().size();
    wingman.send("wait 1\nget Scene.vehicles");
    host.waitUntil(
        [&] { return (seen = vehiclesPrinted(wingman.output().substr(asked))).has_value(); }, 20,
        "the wingman did not say what flies");
  }
  ASSERT_GE(computersOf(*seen).size(), 2u) << "the wingman sees no raiders: " << describe(*seen);

  // The host leaves. The raiders are the room's, and the wingman's device flies them on along
  // their patrol, since nobody else sends where they are.
  host.run("key Escape\ntap \"End battle\" within 1");
  host.waitUntil([] { return Scene::name() != "MainGamePlay"; }, 10, "the host stayed");
  const std::size_t asked = wingman.output().size();
  wingman.send(R"(expect-text " left." within 20
wait 5
get Scene.vehicles
wait 20
get Scene.vehicles)");
  // Each answer after the leave, in order.
  const auto answers = [&] {
    std::vector<Vehicles> all;
    const std::string output = wingman.output();
    for (std::size_t at = output.find("Scene.vehicles = ", asked); at != std::string::npos;
         at = output.find("Scene.vehicles = ", at + 1)) {
      const std::size_t end = output.find('\n', at);
      if (end == std::string::npos) break;
      if (auto answer = vehiclesPrinted(output.substr(0, end + 1))) all.push_back(*answer);
    }
    return all;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (answers().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const std::vector<Vehicles> after = answers();
  ASSERT_EQ(after.size(), 2u) << wingman.lastLines();
  EXPECT_EQ(std::ranges::count_if(
                after[0], [](const auto& vehicle) { return contains(vehicle.first, "observer"); }),
            0)
      << "the host's vehicle stayed: " << describe(after[0]);
  // The raiders are listed in one order, each answer.
  const Vehicles first = computersOf(after[0]), then = computersOf(after[1]);
  EXPECT_GE(first.size(), 2u) << "the raiders went with the host: " << describe(after[0]);
  ASSERT_EQ(then.size(), first.size())
      << "a raider fell once its host had gone: " << describe(after[1]);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_GT(distance(then[i].second, first[i].second), 1000) << first[i].first << " stopped";
    EXPECT_GT(then[i].second.y, 100) << first[i].first << " lost its way";
  }
  EXPECT_EQ(wingman.finish(), 0) << wingman.lastLines();
}

TEST(Journey, APasscodeRoomMadeInTheBrowserRefusesAWrongCode) {
  const ServerProcess server;
  GameProcess maker(server, "Maker", "skyrend-drive --real-time --seed 3");
  ASSERT_TRUE(maker.reaches(toTheRoomBrowser("Midway") + R"(
tap "With the passcode"
type 123456
tap OK)" + kMakeARoom,
                            "Scene.name = MainGamePlay", 90))
      << maker.lastLines();

  GameProcess joiner(server, "Joiner", "skyrend-drive --real-time --seed 4");
  EXPECT_TRUE(joiner.reaches(toTheRoomBrowser("Midway") + R"(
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
expect "Room Select:Object.active" == false within 10)",
                             "Scene.name = MainGamePlay", 120))
      << joiner.lastLines();
  maker.send("expect-text \" joined.\" within 20\nget GlobalNetwork.isAllowCollisions");
  EXPECT_TRUE(maker.awaitOutput("GlobalNetwork.isAllowCollisions", 30)) << maker.lastLines();
  EXPECT_EQ(joiner.finish(), 0) << joiner.lastLines();
  EXPECT_EQ(maker.finish(), 0) << maker.lastLines();
}

TEST(Journey, ThePlayersOfAHistoricalRoomMadeInTheBrowserFlyByItsMakersRules) {
  const ServerProcess server;
  GameProcess maker(server, "Maker", "skyrend-drive --real-time --seed 7");
  // It takes off from the runway as a player would, and circles.
  maker.send(toTheRoomBrowser("Midway") + kMakeARoom + R"(
expect Loading:Object.active == false within 40)" +
             kAwaitTheAircraft + R"(
key "Left Shift" down
wait 4
key "Left Shift" up
wait 25
key S down
wait 1.5
key S up
wait 6
key G
wait 15
tilt 0.5 0
wait 1.5
tilt 0 0
key P
get Scene.name
get #Player:SimAircraft.altitudeAGL)");
  ASSERT_TRUE(maker.awaitOutput("Scene.name = MainGamePlay", 150)) << maker.lastLines();

  Newcomer hunter(true);
  playOn(server, "Hunter");
  hunter.open({"Online battle", "Difficulty", "Historical", "Midway"});
  hunter.run("tap \"Room 0\" within 20");
  hunter.awaitAircraft();
  hunter.waitUntil([] { return Realtime::players().size() == 2; }, 10,
                   "the two players are not in one room");
  hunter.picture("online-historical-meeting");
  maker.send(
      "expect-text \" joined.\" within 10\nget GlobalNetwork.isAllowCollisions\n"
      "get GlobalNetwork.isUnlimitedAmmo\nget GlobalNetwork.isNoHUD");
  for (const char* rule : {"isAllowCollisions", "isUnlimitedAmmo", "isNoHUD"}) {
    const std::string name = fmt::format("GlobalNetwork.{}", rule);
    const std::string ours = fmt::format("{} = {}", name, Driver::value(name).describe());
    EXPECT_TRUE(maker.awaitOutput(ours, 10)) << ours << " is not the maker's rule";
  }

  ASSERT_TRUE(maker.awaitOutput("altitudeAGL = ", 1)) << maker.lastLines();
  const std::string height = maker.output().substr(maker.output().rfind("altitudeAGL = ") + 14);
  EXPECT_GT(parseFloat(height.substr(0, height.find('\n'))).value_or(0), 50)
      << "the maker did not take off: " << maker.lastLines();

  // The joiner takes off too, and both see the other.
  TestPilot& pilot = hunter.fitAircraft();
  pilot.takeOff({.height = pilot.state().altitude + 500});
  hunter.waitUntil([&] { return pilot.state().altitudeAGL > 100; }, 90,
                   "the joiner did not take off");
  hunter.picture("online-historical-climb");
  EXPECT_EQ(
      std::ranges::count_if(
          vehiclesHere(), [](const auto& vehicle) { return contains(vehicle.first, "observer~"); }),
      1)
      << "the maker's vehicle";
  EXPECT_EQ(maker.finish(), 0) << maker.lastLines();
}

// Plays the game in a window of a virtual screen from the first start to an Arcade battle, by
// clicks where the controls are drawn at 1280x720, and leaves it 40 s later. With
// SKYREND_PICTURES set, the screen goes there in the menu and in the battle.
constexpr const char* kWindowToArcadeBattle = R"(
skyrend "$@" --verbose 2>"$4/log" &
game=$!
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
picture() { [ -z "$SKYREND_PICTURES" ] || import -window root "$SKYREND_PICTURES/$1.png"; }
for try in $(seq 100); do
  sleep 0.5
  grep -q 'scene MainUI' "$4/log" && break
  xdotool mousemove 640 562 click 1
done
sleep 4
click 553 463
click 640 415
picture window-menu
click 1100 666
click 640 355
click 353 361
for try in $(seq 120); do sleep 0.5; grep -q 'scene MainGamePlay' "$4/log" && break; done
sleep 20
picture window-battle
sleep 20
kill $game
wait $game
cat "$4/log")";

TEST(Journey, APlayerInARealWindowJoinsTheArcadeRoomOfAnother) {
  const ServerProcess server;
  GameProcess host(server, "Host", "skyrend-drive --real-time --seed 5");
  host.send(toArcadeBattle());
  ASSERT_TRUE(host.awaitOutput("Scene.name = MainGamePlay", 90)) << host.lastLines();

  GameProcess window(server, "Window",
                     fmt::format("xvfb-run -a -s '-screen 0 1280x720x24' bash -c '{}' window",
                                 replaced(kWindowToArcadeBattle, "'", "'\\''")));
  host.send("expect-text \" joined.\" within 120\nget Scene.name");
  EXPECT_TRUE(host.awaitOutput("Scene.name = MainGamePlay\nScene.name = MainGamePlay", 150))
      << host.lastLines() << window.lastLines();
  EXPECT_EQ(window.finish(90), 0) << window.lastLines();
}

TEST(Journey, AServerThatDiesMidBattleSendsThePlayerBackToTheMenuWithNothingLost) {
  ServerProcess server;
  GameProcess pilot(server, "Survivor");
  pilot.send(toArcadeBattle());
  ASSERT_TRUE(pilot.awaitOutput("Scene.name = MainGamePlay", 90)) << pilot.lastLines();
  pilot.send("get GlobalPilotProfile.profileCallsign");
  server.crash();
  pilot.send(
      "expect Scene.name == MainUI within 40\n"
      "expect-text \"Unknown Network Error:\" within 5\ntap OK\n"
      "get GlobalPilotProfile.profileCallsign\nwait 1");
  EXPECT_EQ(pilot.finish(60), 0) << pilot.lastLines();
  std::vector<std::string> callsigns = split(pilot.output(), '\n');
  std::erase_if(callsigns,
                [](const std::string& line) { return !line.starts_with("GlobalPilot"); });
  ASSERT_EQ(callsigns.size(), 2u) << pilot.lastLines();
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
      toArcadeStart().substr(0, toArcadeStart().find("expect Loading")) +
          "expect Scene.name == MainUI within 40\n"
          "expect-text \"Failed To Connect to game server.\" within 5\ntap OK\nwait 2\n"
          "ui");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(contains(run.output, "Failed To Connect")) << "the notice came twice";
}

}  // namespace
}  // namespace skyrend
