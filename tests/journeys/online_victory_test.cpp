// Online battles decided by what the players do to the other side: a base's works bombed, and an
// enemy shot down in a team battle.

#include <cstdlib>
#include <iostream>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/sea_level.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/online/base_capture_referee.h"
#include "game/modes/referee_manager.h"
#include "game/net/proxy/player_manager_net.h"
#include "game/online/playfab_login.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"
#include "support/online_play.h"
#include "support/services_server.h"
#include "support/squadron_menus.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// Services that take the promo code STUKA for 1000 G, with their rooms.
constexpr const char* kServicesWithACode = R"({"promoCodes": {"STUKA": 1000}})";

/// In the menu after the first start's questions: the pilot redeems the code, picks the Stuka,
/// turns the gold into XP and buys the two weapon upgrades that hang a 500 kg bomb under it.
const std::string kArmTheStuka = std::string(R"(
tap Pilot
tap "Promo code"
tap Entry
type STUKA
tap OK
expect-text "Congrats! You have redeemed 1000 G." within 15
tap OK
tap Back
tap "Nation Button"
tap "Choose Germany"
tap Hangar
wait 0.3
tap NAZI_STUKA
tap Back
wait 0.6
)") + squadron_menus::buyTheFirstUpgradeWithGold("Weapon") +
                                 R"(
tap "Buy Weapon 1"
tap OK
tap Back
wait 0.6
expect Global.loadoutConfigID == 2 within 2)";

/// The works of the base with that id as this device has them: none once they are wrecked.
Ref<Object> worksOf(int baseId) {
  for (const Ref<BaseCaptureByDamage> works : Scene::all<BaseCaptureByDamage>()) {
    if (works->baseID == baseId) return &works->object();
  }
  return nullptr;
}

/// A level bombing run at the works, as a pilot makes one with his sight set for their height: out
/// to some kilometres off, then in as `bombRun` flies it. Returns with the bomb gone; the notices
/// shown meanwhile go into `seen`.
void bombTheWorks(Newcomer& game, TestPilot& pilot, const Object& works, float seconds,
                  std::string& seen) {
  constexpr float kRunIn = 3500;  // m from the works, where he turns in
  constexpr float kHeight = 300;  // m above them
  constexpr float kSpeed = 85;    // m/s
  const float height = fromSeaLevel(works.position()).y + kHeight;
  const auto outbound = [&] {
    const Vec3 way = horizontal(works.position() - Newcomer::player().position());
    if (length(way) > kRunIn) return false;
    pilot.hold({.height = height, .heading = atan2Deg(way.x, way.z) + 180, .speed = kSpeed});
    return true;
  };
  bombRun(
      game, pilot, works, outbound, [&] { noteNotices(seen); }, seconds,
      "he never let the bomb go over the works");
}

// A pilot signed in to the services arms his Stuka with what a new account can have and flies for
// the Allies over Stalingrad; he bombs the works of Mamayev Kurgan and holds over it until it is
// his. The heavy hit moves the base by several seconds' worth of presence at once, and the Axis
// pilot in the room hears each turn of the base. Holding the other base too wins the battle, and
// the summary pays each of the two by the battle's kills and its result.
TEST(Journey, ABombOnItsWorksHelpsWinStalingradAndTheSummaryPaysTheWinnerForIt) {
  using namespace squadron_menus;
  const ServicesServer server(kServicesWithACode, true);
  setenv("SKYREND_SERVICES", server.address().c_str(), 1);
  Newcomer bomber(true);
  bomber.run("tap No\ntap OK");
  bomber.waitUntil([] { return !PlayfabLogin::playerPlayfabID.empty(); }, 60,
                   "the game did not sign in");
  Realtime::setTransport(
      std::make_unique<EnetTransport>(EnetTransport::Options{.server = server.roomsAddress()}));
  bomber.run(kArmTheStuka + kToOnlineBattles + arcadeRoomOver("Stalingrad"));
  TestPilot& pilot = bomber.awaitAircraft();
  ASSERT_EQ(Global::playerSide, kAllies);

  const TempFolder holderData;
  GameProcess holder(server.address(), server.roomsAddress(), holderData.path(),
                     "skyrend-drive --real-time --seed 16");
  holder.send(std::string(kToTheMenu) + kPastTheWelcome + kToOnlineBattles +
              intoTheArcadeRoomOver("Stalingrad") + R"(
get Global.playerSide
expect-text "We're losing control of Mamayev Kurgan" within 300
expect-text "The enemy has captured Mamayev Kurgan" within 200
expect "Red Points:Text.text" == 50% within 30
get "Red Points:Text.text"
expect-text "Battle lost!" within 300)" +
              readTheSummary("my_XP"));

  if (pilot.onGround()) {
    pilot.takeOff({.height = 400, .heading = Newcomer::player().euler().y});
    bomber.waitUntil([&] { return pilot.state().altitudeAGL > 40; }, 60, "it did not take off");
  }
  bomber.run("key Tab\nexpect-text \"500 kg Bombs x 1\" within 1");
  const Ref<Object> works = worksOf(1);
  ASSERT_TRUE(works) << "Mamayev Kurgan has no works";

  std::string seen;
  bombTheWorks(bomber, pilot, *works, 400, seen);
  // From here on every change of the base's value is watched: a second in its zone is one point.
  float before = holdOn("Kurgan Site");
  float biggestStep = 0;
  const auto circleUntil = [&](const std::function<bool()>& done, float seconds) {
    circleOver(
        bomber, pilot, "Kurgan Site",
        [&] {
          const float now = holdOn("Kurgan Site");
          biggestStep = std::max(biggestStep, now - before);
          before = now;
          return done();
        },
        seconds, seen);
  };
  bomber.picture("bomb-on-the-kurgan-works");
  circleUntil([&] { return !works; }, 15);
  bomber.picture("kurgan-works-wrecked");
  circleUntil([&] { return biggestStep > 1; }, 5);
  EXPECT_GE(biggestStep, 3) << "the hit moved the base by no more than presence does";
  circleUntil([&] { return contains(holder.output(), "Global.playerSide"); }, 150);
  EXPECT_TRUE(contains(holder.output(), "Global.playerSide = 2")) << holder.lastLines();
  circleUntil([&] { return holdOn("Kurgan Site") >= 100; }, 200);
  const double secured = Clock::precise();
  circleUntil([&] { return Clock::precise() > secured + 4; }, 5);
  bomber.picture("kurgan-taken-after-the-bomb");
  EXPECT_TRUE(contains(seen, "We're about to take control of Mamayev Kurgan")) << seen;
  EXPECT_TRUE(contains(seen, "We have secured Mamayev Kurgan")) << seen;
  EXPECT_EQ(Driver::value("Blue Points:Text.text").describe(), "50%");
  ASSERT_TRUE(playUntil(
      bomber, [&] { return contains(holder.output(), "Red Points:Text.text"); }, 30))
      << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "Red Points:Text.text = 50%")) << holder.lastLines();

  // The other base by presence alone, and with both the Allies win. The works were a ground kill,
  // worth 100 XP, which the victory raises by a quarter; the Axis pilot, who won nothing and
  // destroyed nothing, is paid nothing.
  EXPECT_EQ(GlobalGameSession::my_Ground_kills, 1);
  circleOver(
      bomber, pilot, "Works Site", [] { return holdOn("Works Site") >= 100; }, 320, seen);
  circleOver(
      bomber, pilot, "Works Site",
      [] {
        return std::ranges::any_of(Driver::texts(), [](const std::string& text) {
          return contains(text, "Victory belongs to our team!");
        });
      },
      10, seen);
  bomber.awaitMenu(30);
  const GlobalGameSession& summary = *Scene::first<GlobalGameSession>(Search::All);
  bomber.waitUntil([&] { return summary.btnDismiss->active(); }, 20, "no summary was counted up");
  bomber.picture("bomber-summary");
  EXPECT_EQ(Driver::value("Outcome:Text.text").describe(), "Victory!!");
  EXPECT_TRUE(Driver::shows("Your earning was increased by 25%!!"));
  EXPECT_EQ(GlobalGameSession::my_XP, 125);
  // What was left of the gold's worth after the upgrades, and the battle's pay.
  EXPECT_EQ(Newcomer::xp(), 500 + 125);
  EXPECT_TRUE(playUntil(
      bomber, [&] { return contains(holder.output(), "GlobalGameSession.my_XP"); }, 200))
      << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "Outcome:Text.text = Battle Summary"))
      << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "GlobalGameSession.my_XP = 0")) << holder.lastLines();
  EXPECT_EQ(holder.finish(), 0) << holder.lastLines();
}

/// The hunter goes from the menu to the quarry's Arcade room over Midway and takes an aircraft.
void joinTheQuarry(const ServerProcess& server, Newcomer& hunter) {
  playOn(server, "Hunter");
  enterTheArcadeRoomOver(hunter, "Midway");
  hunter.awaitAircraft();
  hunter.waitUntil([] { return Realtime::players().size() == 2; }, 30,
                   "the two players are not in one room");
}

/// The value that a driver's `get` of that name printed last, as a number; none before one.
std::optional<float> lastNumber(const std::string& output, const std::string& name) {
  const std::size_t at = output.rfind(name + " = ");
  if (at == std::string::npos) return std::nullopt;
  return std::stof(output.substr(at + name.size() + 3));
}

// Two players meet in an Arcade room over Midway, where nothing but the referee judges the
// battle, and one shoots the other down. The kill's points go to the room, both devices show the
// lead, and the side behind loses strength at the same pace on both, by 0.0002 a cycle for each
// point of the lead.
TEST(Journey, AKillInATeamBattlePutsOneSideAheadAndTheOtherWearsDownOnBothDevices) {
  const ServerProcess server;
  GameProcess quarry(server, "Quarry", "skyrend-drive --real-time --seed 17");
  quarry.send(toTheBattleMenu("\"Online battle\"") + intoTheArcadeRoomOver("Midway") +
              kEngageTheAutopilot + R"(
expect-text "fragged by" within 400
wait 40
get Global.playerSide
get "Blue Points:Text.text"
get "Red Points:Text.text"
get Referee:RefereeManager.side1_percent
get Referee:RefereeManager.side2_percent)");
  Newcomer hunter(true);
  ASSERT_TRUE(quarry.awaitOutput("Scene.name = MainGamePlay", 90, hunter)) << quarry.lastLines();
  joinTheQuarry(server, hunter);
  const Ref<RefereeManager> referee = Scene::first<RefereeManager>();
  ASSERT_TRUE(referee) << "nothing judges the battle";
  hunter.fightUntil([] { return GlobalGameSession::my_Air_kills > 0; }, 300,
                    "the hunter shot nobody down");
  // He climbs away from the fight and circles while the other side wears down. A kill by a
  // collision downs him in the same moment, and he takes a new aircraft.
  TestPilot& pilot = hunter.fitAircraft();
  pilot.hold({.height = pilot.state().altitude + 300, .bank = 30});

  // Within a cycle the points show, and from the next cycle on the other side loses strength.
  hunter.waitUntil([] { return Driver::value("Blue Points:Text.text").describe() == "4"; }, 10,
                   "the kill's points did not show");
  EXPECT_EQ(Driver::value("Red Points:Text.text").describe(), "0");
  const bool allied = Global::playerSide == kAllies;
  const auto behind = [&] { return allied ? referee->side2_percent : referee->side1_percent; };
  const auto ahead = [&] { return allied ? referee->side1_percent : referee->side2_percent; };
  hunter.wait(4);
  const float from = behind();
  hunter.wait(30);
  // Ten cycles, give or take the one the wait began in.
  EXPECT_NEAR(from - behind(), 10 * 4 * 0.0002f, 4 * 0.0002f + 1e-5f);
  EXPECT_EQ(ahead(), 1.f);
  hunter.picture("team-battle-lead");

  ASSERT_TRUE(playUntil(
      hunter, [&] { return contains(quarry.output(), "RefereeManager.side2_percent"); }, 400))
      << quarry.lastLines();
  const std::string theirs = quarry.output();
  // The same lead, from the other side; and the same strengths, a cycle either way.
  const bool quarryAllied = contains(theirs, "Global.playerSide = 1");
  EXPECT_NE(quarryAllied, allied) << theirs;
  EXPECT_TRUE(contains(theirs, "Blue Points:Text.text = 0")) << theirs;
  EXPECT_TRUE(contains(theirs, "Red Points:Text.text = 4")) << theirs;
  const std::optional<float> theirBehind =
      lastNumber(theirs, allied ? "RefereeManager.side2_percent" : "RefereeManager.side1_percent");
  ASSERT_TRUE(theirBehind) << theirs;
  EXPECT_NEAR(*theirBehind, behind(), 2 * 4 * 0.0002f + 1e-5f) << theirs;
  EXPECT_LT(*theirBehind, 1.f) << theirs;
  EXPECT_EQ(quarry.finish(), 0) << quarry.lastLines();
}

/// The outcome that the battle's summary shows; empty before the menu has one.
std::string summaryOutcome() {
  try {
    return Driver::value("Outcome:Text.text").describe();
  } catch (const DriveError&) {
    return "";
  }
}

/// Whether this device shows that text anywhere on its screen.
bool showing(const std::string& words) {
  return std::ranges::any_of(Driver::texts(),
                             [&](const std::string& text) { return contains(text, words); });
}

/// The winner's summary after a team battle. It counts the victory as it starts and clears the
/// battle's counters two seconds later, before its count-up ends: the victory is read as it
/// shows, and the pay, raised by a quarter, once it is counted up.
void readTheWinnersSummary(Newcomer& winner, const std::string& picture) {
  winner.awaitMenu(30);
  winner.waitUntil([] { return summaryOutcome() == "Victory!!"; }, 10,
                   "the summary did not show a victory");
  EXPECT_EQ(GlobalGameSession::my_victories, 1);
  const GlobalGameSession& counted = *Scene::first<GlobalGameSession>(Search::All);
  winner.waitUntil([&] { return counted.btnDismiss->active(); }, 20, "no summary was counted up");
  winner.picture(picture);
  EXPECT_TRUE(Driver::shows("Your earning was increased by 25%!!"));
}

/// The loser's summary, as its script read it with `readTheSummary("my_XP")`: no victory and no
/// pay. The winner's game plays on while the loser's is awaited.
void expectTheLosersSummary(GameProcess& loser, Newcomer& winner) {
  ASSERT_TRUE(loser.awaitOutput("GlobalGameSession.my_XP", 120, winner)) << loser.lastLines();
  EXPECT_TRUE(contains(loser.output(), "Outcome:Text.text = Battle Summary")) << loser.lastLines();
  EXPECT_TRUE(contains(loser.output(), "GlobalGameSession.my_XP = 0")) << loser.lastLines();
  EXPECT_EQ(loser.finish(), 0) << loser.lastLines();
}

// The same two over Midway, played to the end: the hunter shoots the quarry down again and again,
// the quarry starting a new aircraft each time, until the side behind has no strength left. The
// loss grows with the lead, so each kill speeds the end; once the rest would be over in a minute or
// two the hunter lets the quarry fly and circles. The quarry's device judges the room, as it made
// it, and ends its battle first; the hunter then sees his side declared the winner, and the
// summaries pay the hunter his kills raised by a quarter and the quarry nothing. It plays for a
// quarter of an hour (9 kills, 36 points), so it runs only with SKYREND_SOAK_MINUTES set.
TEST(Journey, ATeamBattleWornDownByKillsEndsInVictoryAndTheSummaryPaysTheWinner) {
  if (!std::getenv("SKYREND_SOAK_MINUTES")) GTEST_SKIP() << "plays for minutes; a soak runs it";
  const ServerProcess server;
  GameProcess quarry(server, "Quarry", "skyrend-drive --real-time --seed 17");
  quarry.send(toTheBattleMenu("\"Online battle\"") + intoTheArcadeRoomOver("Midway") +
              kEngageTheAutopilot);
  Newcomer hunter(true);
  ASSERT_TRUE(quarry.awaitOutput("Scene.name = MainGamePlay", 90, hunter)) << quarry.lastLines();
  joinTheQuarry(server, hunter);
  const Ref<RefereeManager> referee = Scene::first<RefereeManager>();
  ASSERT_TRUE(referee) << "nothing judges the battle";
  const bool allied = Global::playerSide == kAllies;
  const auto behind = [&] { return allied ? referee->side2_percent : referee->side1_percent; };
  const auto points = [] { return std::stoi(Driver::value("Blue Points:Text.text").describe()); };

  // A new aircraft for the quarry, as a player takes one after he was shot down.
  constexpr const char* kAgain = R"(
wait 4
key Escape
tap Restart within 1
wait 1
expect Loading:Object.active == false within 40
key P)";
  constexpr float kCycle = 3;
  constexpr float kLossPerPoint = 0.0002f;
  int kills = 0;
  int shown = 0;   // the points shown after the last kill
  float rest = 0;  // seconds the side behind would last at the lead of the last kill
  bool wonInTheFight = false;
  for (;;) {
    hunter.fightUntil([&] { return GlobalGameSession::my_Air_kills > kills || showing("Victory"); },
                      400, "the hunter shot nobody down");
    if ((wonInTheFight = showing("Victory"))) break;
    kills = GlobalGameSession::my_Air_kills;
    // The room's points may come before the kill's credit or after it.
    hunter.waitUntil([&] { return points() > shown; }, 10, "the kill's points did not show");
    shown = points();
    rest = behind() / (kLossPerPoint * static_cast<float>(points())) * kCycle;
    if (rest < 100) break;
    quarry.send(kAgain);
  }
  // The quarry flies on while the hunter circles and the side behind wears down; its device,
  // which judges the room, ends its battle first.
  quarry.send(std::string(wonInTheFight ? "" : kAgain) + R"(
expect Scene.name == MainUI within 400
wait 3
get Outcome:Text.text
get GlobalGameSession.my_victories
get GlobalGameSession.my_XP)");
  TestPilot& pilot = hunter.fitAircraft();
  pilot.hold({.height = pilot.state().altitude + 300, .bank = 30});
  hunter.picture("team-battle-nearly-won");
  const int lead = points();
  EXPECT_EQ(Driver::value("Red Points:Text.text").describe(), "0");
  hunter.waitUntil([] { return showing("Victory belongs to our team!"); }, rest + 120,
                   "the hunter's side was never declared the winner");
  EXPECT_LE(behind(), 0.f);
  EXPECT_GT(allied ? referee->side1_percent : referee->side2_percent, 0.f);
  hunter.picture("team-battle-won");

  // Each kill is 100 XP, and the victory raises them by a quarter.
  const int paidKills = GlobalGameSession::my_Air_kills + GlobalGameSession::my_Ground_kills +
                        GlobalGameSession::my_Assist_kills;
  EXPECT_GE(paidKills, kills);
  EXPECT_EQ(GlobalGameSession::my_FriendlyKills, 0);
  readTheWinnersSummary(hunter, "team-battle-winner-summary");
  EXPECT_EQ(GlobalGameSession::my_XP, 125 * paidKills);
  expectTheLosersSummary(quarry, hunter);
  EXPECT_TRUE(contains(quarry.output(), "GlobalGameSession.my_victories = 0"))
      << quarry.lastLines();
  std::cout << "won by " << lead << " points after " << kills << " kills\n";
}

/// In the menu after the first start's questions: the crew takes the M3 Stuart from the hangar's
/// ground vehicles.
constexpr const char* kTakeTheTank = R"(
tap Hangar
wait 0.3
tap Ground
tap US_TANK_M3_STUART
tap Back
wait 0.6)";

/// From the menu to the Arcade room over Pearl Harbor.
const std::string kIntoThePearlHarborRoom =
    kToOnlineBattles + intoTheArcadeRoomOver("\"Pearl Harbor\"");

/// The other player's vehicle as this device shows it; none while he has none.
Ref<Object> theirVehicle() {
  for (const auto proxy : Scene::all<PlayerManagerNET>()) {
    if (proxy->isRemote && proxy->player && !isDowned(*proxy->player)) return proxy->player;
  }
  return nullptr;
}

/// Degrees that `to` lies to the right of `from`, seen from above.
float yawTo(Vec3 from, Vec3 to) {
  return signedAngle(atan2Deg(to.x, to.z) - atan2Deg(from.x, from.z));
}

/// Degrees that `to` lies above `from`.
float pitchTo(Vec3 from, Vec3 to) {
  const auto elevation = [](Vec3 v) { return atan2Deg(v.y, std::hypot(v.x, v.z)); };
  return elevation(to) - elevation(from);
}

/// A tank commander on the keys: he drives at the enemy's tank, or where he last saw it, halts
/// within a good shot of it, lays the gun on it by the view keys and fires while it is on. A key
/// is tapped, not held, once the gun is near, as a gunner creeps onto a target.
class TankCrew {
 public:
  explicit TankCrew(Newcomer& game) : game_(game) {}
  ~TankCrew() { letGo(); }

  /// Fights until the condition holds; false if the seconds ran out.
  bool fightUntil(const std::function<bool()>& done, float seconds) {
    const double until = Clock::precise() + seconds;
    bool held = false;
    game_.waitUntil(
        [&] {
          if ((held = done()) || Clock::precise() > until) return true;
          step();
          return false;
        },
        seconds + 5, "the crew's fight never ended");
    letGo();
    return held;
  }

 private:
  static constexpr float kGoodShot = 90;      // m, where he halts
  static constexpr float kLongestShot = 150;  // m
  static constexpr float kOnTarget = 0.7f;    // degrees of the gun off the target's middle
  static constexpr float kHullAim = 6;        // degrees off course before he steers

  void press(const char* key, bool down) {
    auto& held = held_[key];
    if (held == down) return;
    held = down;
    InputFeed::key(key, down);
  }

  void letGo() {
    for (const char* key : {"W", "S", "A", "D", "J", "L", "I", "K", "Space"}) press(key, false);
  }

  /// Holds the key while the error is large, taps it while it is small, and lets it be on target.
  void lay(const char* less, const char* more, float error) {
    const bool far = std::abs(error) > 6;
    const bool tap = std::abs(error) > kOnTarget / 2 && (++frame_ % 6 == 0);
    press(more, error > 0 && (far || tap));
    press(less, error < 0 && (far || tap));
  }

  void step() {
    const Ref<Object> tank = Scene::findTagged("Player");
    if (!tank) return letGo();
    if (const Ref<Object> enemy = theirVehicle()) seen_ = enemy->position() + kUp * 1.2f;
    if (!seen_) return letGo();
    const Vec3 way = *seen_ - tank->position();
    const float range = length(horizontal(way));
    const float off = yawTo(tank->forward(), way);
    // Out of range he drives, and backs off a few metres if the tank has stuck.
    const float speed = length(tank->get<Body>()->velocity);
    if (range > kGoodShot) {
      if (speed < 0.5f && Clock::precise() > reversingUntil_ + 6 && driving_) {
        reversingUntil_ = Clock::precise() + 2;
      }
      const bool reversing = Clock::precise() < reversingUntil_;
      driving_ = true;
      press("W", !reversing);
      press("S", reversing);
      press("D", off > kHullAim);
      press("A", off < -kHullAim);
    } else {
      driving_ = false;
      press("W", false);
      press("S", speed > 1 && dot(tank->get<Body>()->velocity, tank->forward()) > 0);
      press("A", false);
      press("D", false);
    }
    const Ref<Object> gun = tank->findDescendant("TurretPitch");
    if (!gun) return;
    const Vec3 line = *seen_ - gun->position();
    const float yaw = yawTo(gun->forward(), line);
    const float pitch = pitchTo(gun->forward(), line);
    lay("J", "L", yaw);
    lay("K", "I", pitch);
    const bool on = std::abs(yaw) < kOnTarget && std::abs(pitch) < kOnTarget;
    press("Space", on && range < kLongestShot && theirVehicle() && speed < 1);
  }

  Newcomer& game_;
  std::map<std::string, bool> held_;
  std::optional<Vec3> seen_;
  double reversingUntil_ = -100;
  bool driving_ = false;
  int frame_ = 0;
};

// Two tank crews meet over Pearl Harbor in a quick-match Arcade room, which is a tank room by its
// name. The crew that made the room judges it; the other drives over to it and knocks its tank out
// again and again, each time as it comes back and moves off. In a tank room the side behind wears
// down faster with every spawn of the judging crew's tank, so a few kills' lead decides the battle
// within minutes: a tank is worth a point, and after its fifth tank the judging crew loses
// 0.0002 x 2^6 x 5 = 0.064 of its strength a cycle. The leading side is declared the winner, the
// other told that it lost, the room is closed and hidden, and the summaries pay the winner his
// kills raised by a quarter and the loser nothing.
TEST(Journey, ATankBattleEndsInVictoryForTheSideAheadAndTheSummaryPaysTheWinner) {
  using namespace squadron_menus;
  // Whatever the hunter's game asks of the services must be answered, even while the test waits
  // on the quarry.
  const LogCapture log;
  const ServicesServer server("{}", true, true);
  setenv("SKYREND_SERVICES", server.address().c_str(), 1);
  const TempFolder quarryData;
  GameProcess quarry(server.address(), server.roomsAddress(), quarryData.path(),
                     "skyrend-drive --real-time --seed 18");
  // The first time it sets off towards the other side's start for most of a minute; after that it
  // moves off a little way each time it comes back.
  constexpr const char* kDriveOff = R"(
key W down
wait 8
key W up)";
  quarry.send(std::string(kToTheMenu) + kPastTheWelcome + kTakeTheTank + kIntoThePearlHarborRoom +
              R"(
get Global.playerSide
key W down
wait 45
key W up)");
  Newcomer hunter(true);
  hunter.run("tap No\ntap OK");
  hunter.waitUntil([] { return !PlayfabLogin::playerPlayfabID.empty(); }, 60,
                   "the game did not sign in");
  const int xpBefore = Newcomer::xp();
  hunter.run(kTakeTheTank);
  ASSERT_TRUE(quarry.awaitOutput("Global.playerSide", 150, hunter)) << quarry.lastLines();
  Realtime::setTransport(
      std::make_unique<EnetTransport>(EnetTransport::Options{.server = server.roomsAddress()}));
  const double start = Clock::precise();
  hunter.run(kIntoThePearlHarborRoom);
  hunter.waitUntil([] { return Realtime::players().size() == 2 && Scene::findTagged("Player"); },
                   60, "the two crews are not in one room");
  ASSERT_TRUE(contains(toLower(Realtime::room()->name), "tank")) << Realtime::room()->name;
  const Ref<RefereeManager> referee = Scene::first<RefereeManager>();
  ASSERT_TRUE(referee) << "nothing judges the battle";
  const bool allied = Global::playerSide == kAllies;
  const auto behind = [&] { return allied ? referee->side2_percent : referee->side1_percent; };
  const auto points = [] { return std::stoi(Driver::value("Blue Points:Text.text").describe()); };

  // A new tank for the quarry, as a crew takes one after it was knocked out, and off it drives.
  const std::string again = std::string(R"(
wait 4
key Escape
tap Restart within 1
wait 1
expect Loading:Object.active == false within 40)") +
                            kDriveOff;
  constexpr int kKills = 5;
  TankCrew crew(hunter);
  for (int kills = 1; kills <= kKills; ++kills) {
    ASSERT_TRUE(crew.fightUntil(
        [&] { return GlobalGameSession::my_Ground_kills >= kills || showing("Victory"); }, 420))
        << "the hunter knocked out " << GlobalGameSession::my_Ground_kills << " tanks";
    if (showing("Victory")) break;
    hunter.waitUntil([&] { return points() >= kills; }, 10, "the kill's point did not show");
    std::cout << fmt::format("tank {} knocked out after {:.0f} s, the side behind at {:.3f}\n",
                             kills, Clock::precise() - start, behind());
    quarry.send(again);
    if (kills == 1) hunter.picture("tank-battle-first-kill");
  }
  quarry.send(R"(
expect-text "Battle lost!" within 400)" +
              readTheSummary("my_XP"));
  const int kills = GlobalGameSession::my_Ground_kills;
  hunter.waitUntil([] { return showing("Victory belongs to our team!"); }, 300,
                   "the hunter's side was never declared the winner");
  const double wonAfter = Clock::precise() - start;
  hunter.picture("tank-battle-won");
  EXPECT_LE(behind(), 0.f);
  EXPECT_GT(allied ? referee->side1_percent : referee->side2_percent, 0.f);
  EXPECT_EQ(Driver::value("Red Points:Text.text").describe(), "0");
  ASSERT_TRUE(Realtime::inRoom());
  EXPECT_FALSE(Realtime::room()->open);
  EXPECT_FALSE(Realtime::room()->visible);

  EXPECT_EQ(GlobalGameSession::my_FriendlyKills, 0);
  // Each tank is 100 XP, which the victory raises by a quarter.
  readTheWinnersSummary(hunter, "tank-battle-winner-summary");
  EXPECT_EQ(GlobalGameSession::my_XP, 125 * kills);
  EXPECT_EQ(Newcomer::xp(), xpBefore + 125 * kills);
  expectTheLosersSummary(quarry, hunter);
  EXPECT_FALSE(log.has("backend: ")) << log.text();
  EXPECT_EQ(log.errors(), 0) << log.text();
  std::cout << fmt::format("won by {} tanks after {:.0f} s in the room\n", kills, wonAfter);
}

}  // namespace
}  // namespace skyrend
