#include "engine/device/preferences.h"
#include "engine/physics/collider.h"
#include "game/core/behaviours/markers.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/base_management.h"
#include "game/modes/online/base_capture_referee.h"
#include "game/modes/online/dyn_mission_controller.h"
#include "game/modes/online/mc_mission_stages.h"
#include "game/modes/online/panel_wait_for_player_controller.h"
#include "game/ui/map/map_panel_controller.h"
#include "services/realtime/realtime.h"
#include "support/online_play.h"

namespace skyrend {
namespace {

Ref<MC_MissionController> coopMission() { return Scene::first<MC_MissionController>(); }

TEST(Journey, AWingmanJoinsAHostedCoopMissionThatThenMovesThroughItsStages) {
  const ServerProcess server;
  Newcomer host(true);
  playOn(server, "Leader");
  hostTheMidwayPatrol(host);
  TestPilot& pilot = host.awaitAircraft();
  // The mission starts on the runway: the host takes off while it waits for the objective.
  pilot.takeOff({.height = 900, .heading = Newcomer::player().euler().y});
  host.waitUntil([] { return Clock::scale() == 0; }, 40, "the host did not wait for a wingman");
  const auto panel = Scene::first<PanelWaitForPlayerController>();
  ASSERT_TRUE(panel && panel->panel->activeSelf());
  host.waitUntil([] { return Realtime::room()->maxPlayers == 4; }, 5, "the room was not opened");
  host.picture("coop-waiting-for-a-wingman");

  GameProcess wingman(server, "Wingman", "skyrend-drive --real-time --seed 11");
  wingman.send(toTheMidwayPatrol() + R"(
get GlobalNetwork.isUnlimitedCannon
get GlobalGamePlayInterface.gameDiffMode
get Global.PlayerAircraftName)");
  host.waitUntil([] { return Clock::scale() == 1; }, 150, "play did not resume for the wingman");
  EXPECT_FALSE(panel->panel->activeSelf());
  host.waitUntil([] { return !Realtime::room()->open; }, 5, "the room stayed open");
  // The host's game goes on meanwhile: a game that stops answering the server is dropped.
  host.waitUntil([&] { return contains(wingman.output(), "Global.PlayerAircraftName"); }, 90,
                 "the wingman did not fly\n" + wingman.output());
  EXPECT_TRUE(wingman.awaitOutput("GlobalNetwork.isUnlimitedCannon = false", 1));
  EXPECT_TRUE(wingman.awaitOutput("GlobalGamePlayInterface.gameDiffMode = 1", 1))
      << wingman.lastLines();
  EXPECT_TRUE(wingman.awaitOutput(
      "Global.PlayerAircraftName = " + AircraftLockUnlock::GetPlayerPrefabName("US_P35"), 1));
  ASSERT_EQ(Scene::name(), "MainGamePlay");
  ASSERT_TRUE(coopMission());
  EXPECT_EQ(coopMission()->currentStageIndex, 1);

  host.waitUntil([&] { return pilot.state().altitudeAGL > 30; }, 60, "it did not take off");
  pilot.flyTo(Scene::find("Rendezvous"), 110);
  host.waitUntil([] { return !coopMission() || coopMission()->currentStageIndex == 2; }, 150,
                 "the host never reached the lagoon");
  ASSERT_TRUE(coopMission()) << "the battle ended";
  host.waitUntil([] { return contains(MapPanelController::strMapObjective, "Raiders"); }, 10,
                 "the last stage showed no objective");
  host.picture("coop-intercept");
  EXPECT_EQ(wingman.finish(), 0) << wingman.lastLines();
}

TEST(Journey, APilotWinsStalingradByHoldingOverEachBaseAndTheOtherSideHearsOfEachLoss) {
  const ServerProcess server;
  Newcomer taker(true);
  playOn(server, "Taker");
  enterTheArcadeRoomOver(taker, "Stalingrad");
  TestPilot& pilot = taker.awaitAircraft();
  ASSERT_EQ(Global::playerSide, kAllies);

  GameProcess holder(server, "Holder", "skyrend-drive --verbose --real-time --seed 14");
  holder.send(toTheBattleMenu("\"Online battle\"") + intoTheArcadeRoomOver("Stalingrad") + R"(
get Global.playerSide
expect-text "The enemy has captured Mamayev Kurgan" within 300
expect "Red Points:Text.text" == 50% within 30
get "Blue Points:Text.text"
get "Red Points:Text.text"
expect-text "Battle lost!" within 400)" +
              readTheSummary("my_victories"));
  ASSERT_TRUE(playUntil(
      taker, [&] { return contains(holder.output(), "Global.playerSide"); }, 120))
      << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "Global.playerSide = 2")) << holder.lastLines();

  std::string seen;
  circleOver(
      taker, pilot, "Kurgan Site", [] { return holdOn("Kurgan Site") >= 100; }, 200, seen);
  const double secured = Clock::precise();
  circleOver(
      taker, pilot, "Kurgan Site", [&] { return Clock::precise() > secured + 4; }, 5, seen);
  taker.picture("base-kurgan-taken");
  EXPECT_TRUE(contains(seen, "We're about to take control of Mamayev Kurgan")) << seen;
  EXPECT_TRUE(contains(seen, "We have secured Mamayev Kurgan")) << seen;
  // One base of two: half the bases' worth is the Allies'.
  EXPECT_EQ(Driver::value("Blue Points:Text.text").describe(), "50%");
  EXPECT_EQ(Driver::value("Red Points:Text.text").describe(), "0%");
  ASSERT_TRUE(playUntil(
      taker, [&] { return contains(holder.output(), "Red Points:Text.text"); }, 30))
      << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "Blue Points:Text.text = 0%")) << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "Red Points:Text.text = 50%")) << holder.lastLines();

  // The other base too, and with every base the Allies win the battle.
  circleOver(
      taker, pilot, "Works Site", [] { return holdOn("Works Site") >= 100; }, 320, seen);
  taker.picture("base-works-taken");
  circleOver(
      taker, pilot, "Works Site",
      [] {
        return std::ranges::any_of(Driver::texts(), [](const std::string& text) {
          return contains(text, "Victory belongs to our team!");
        });
      },
      10, seen);
  EXPECT_TRUE(contains(seen, "We're about to take control of Tractor Works")) << seen;
  EXPECT_TRUE(contains(seen, "We have secured Tractor Works")) << seen;
  taker.awaitMenu(30);
  taker.wait(3);
  taker.picture("base-capture-summary");
  EXPECT_EQ(Driver::value("Outcome:Text.text").describe(), "Victory!!");
  EXPECT_EQ(GlobalGameSession::my_victories, 1);
  EXPECT_TRUE(playUntil(
      taker, [&] { return contains(holder.output(), "GlobalGameSession.my_victories"); }, 200))
      << holder.lastLines();
  // The enemy pilot in a base's zone is heard of at once, and that notice can take the place of
  // the base's own before a busy device draws it: the game's log keeps every notice.
  for (const char* notice :
       {"We're losing control of Mamayev Kurgan", "The enemy has captured Mamayev Kurgan",
        "We're losing control of Tractor Works", "The enemy has captured Tractor Works"}) {
    EXPECT_TRUE(contains(holder.output(), std::string("notice: ") + notice)) << notice;
  }
  EXPECT_TRUE(contains(holder.output(), "Outcome:Text.text = Battle Summary"))
      << holder.lastLines();
  EXPECT_TRUE(contains(holder.output(), "my_victories = 0")) << holder.lastLines();
  EXPECT_EQ(holder.finish(), 0) << holder.lastLines();
}

/// The shops of the base with that id that still stand on this device, nearest to the aircraft
/// first: a wrecked one is gone.
std::vector<Ref<Object>> shopsOf(int baseId) {
  std::vector<Ref<Object>> shops;
  for (const Ref<BaseCaptureByDamage> works : Scene::all<BaseCaptureByDamage>()) {
    if (works->baseID == baseId) shops.emplace_back(&works->object());
  }
  const Vec3 at = Newcomer::player().position();
  std::ranges::sort(shops, {},
                    [&](const Ref<Object>& shop) { return distance(shop->position(), at); });
  return shops;
}

/// The room's copy of the base at that site.
Ref<BaseManagement> baseAt(const std::string& site) {
  for (const Ref<BaseManagement> base : Scene::all<BaseManagement>()) {
    const Ref<Object> parent = base->object().parent();
    if (parent && parent->name() == site) return base;
  }
  return nullptr;
}

/// How far the point is outside the base's zone, m; below 0 inside it.
float outsideZone(const BaseManagement& base, Vec3 point) {
  const Vec3 half = base.get<BoxCollider>()->size / 2.f;
  const Vec3 local = base.object().pointToLocal(point);
  return std::max(
      {std::abs(local.x) - half.x, std::abs(local.y) - half.y, std::abs(local.z) - half.z});
}

/// A point beyond the shop, on the far side from the base's zone: a pilot who waits there turns
/// away from the zone.
Vec3 beyond(const BaseManagement& base, const Object& shop, float metres) {
  return shop.position() +
         normalize(horizontal(shop.position() - base.object().position())) * metres;
}

/// One run at a shop, as a pilot who must keep out of the base's zone flies it: out to the
/// start of a run that passes the zone by, on its far side from the zone, so that every turn
/// there swings away from it; then in as `bombRun` flies it. He turns in only with his bomb back.
/// Returns with the bomb gone; `watch` runs at every look.
void raidTheShop(Newcomer& game, TestPilot& pilot, const BaseManagement& base, const Object& shop,
                 const std::function<void()>& watch) {
  constexpr float kRunIn = 5000;     // m from the shop, where the run starts
  constexpr float kFarSide = 600;    // m further from the zone, where he goes round
  constexpr float kTurnedIn = 1500;  // m from the start of the run, where he turns in
  constexpr float kHeight = 300;     // m above the shop
  constexpr float kSpeed = 85;       // m/s
  const Vec3 away = normalize(horizontal(shop.position() - base.object().position()));
  const Vec3 across(away.z, 0, -away.x);
  const Vec3 here = Newcomer::player().position();
  const float side = distance(shop.position() + across * kRunIn, here) <
                             distance(shop.position() - across * kRunIn, here)
                         ? 1.f
                         : -1.f;
  // From the shop: the world's origin follows the aircraft.
  const Vec3 toStart = beyond(base, shop, kFarSide) + across * (side * kRunIn) - shop.position();
  const float height = fromSeaLevel(shop.position()).y + kHeight;
  const auto outbound = [&] {
    const Vec3 way = horizontal(shop.position() + toStart - Newcomer::player().position());
    pilot.hold({.height = height, .heading = atan2Deg(way.x, way.z), .speed = kSpeed});
    // In Arcade the bomb comes back a minute after it went.
    return length(way) > kTurnedIn || !Driver::shows("250 kg Bombs x 1");
  };
  bombRun(game, pilot, shop, outbound, watch, 400, "he never let the bomb go over the shop");
}

// A new pilot in the Stuka that every account has, with its one 250 kg bomb, takes the neutral
// Tractor Works against the Axis by raids on its shops alone, run after run while the bomb comes
// back between them, and never flies into the base's zone. The base moves by a quarter or more at
// each hit, never by a second's presence, and both sides hear of each turn of it.
TEST(Journey, RaidsOnItsShopsAloneTakeTheTractorWorksAndBothSidesHearOfIt) {
  const ServerProcess server;
  LogCapture log;
  Newcomer raider(true);
  playOn(server, "Raider");
  raider.run(R"(tap No
tap OK
tap "Nation Button"
tap "Choose Germany"
tap Hangar
wait 0.3
tap NAZI_STUKA
tap Back
wait 0.6)" + std::string(kToOnlineBattles) +
             arcadeRoomOver("Stalingrad"));
  TestPilot& pilot = raider.awaitAircraft();
  ASSERT_EQ(Global::playerSide, kAllies);
  raider.run("key Tab\nexpect-text \"250 kg Bombs x 1\" within 1");

  GameProcess holder(server, "Holder", "skyrend-drive --verbose --real-time --seed 17");
  holder.send(toTheBattleMenu("\"Online battle\"") + intoTheArcadeRoomOver("Stalingrad") + R"(
get Global.playerSide
expect-text "The enemy has captured Tractor Works" within 900
expect "Red Points:Text.text" == 50% within 30
get "Blue Points:Text.text"
get "Red Points:Text.text")");

  if (pilot.onGround()) {
    pilot.takeOff({.height = 400, .heading = Newcomer::player().euler().y});
    raider.waitUntil([&] { return pilot.state().altitudeAGL > 40; }, 60, "it did not take off");
  }
  raider.waitUntil([] { return baseAt("Works Site") != nullptr; }, 10, "no base at the works");
  const Ref<BaseManagement> works = baseAt("Works Site");
  std::string seen;
  float before = works->ownerHealth;
  std::vector<float> moves;
  float nearest = kInfinity;
  const auto watch = [&] {
    noteNotices(seen);
    nearest = std::min(nearest, outsideZone(*works, Newcomer::player().position()));
    if (works->ownerHealth != before) {
      moves.push_back(works->ownerHealth - before);
      before = works->ownerHealth;
    }
  };
  // He makes for the shops at once, and waits beyond them for the Axis pilot to come in.
  const Ref<Object> firstShop = shopsOf(2).front();
  const Vec3 toWaitingPoint = beyond(*works, *firstShop, 2500) - firstShop->position();
  raider.waitUntil(
      [&] {
        watch();
        const Vec3 way =
            horizontal(firstShop->position() + toWaitingPoint - Newcomer::player().position());
        pilot.hold({.height = 500, .heading = atan2Deg(way.x, way.z), .speed = 85});
        return contains(holder.output(), "Global.playerSide");
      },
      150, "the Axis pilot never came\n" + holder.output());
  EXPECT_TRUE(contains(holder.output(), "Global.playerSide = 2")) << holder.lastLines();

  constexpr int kRuns = 6;
  int runs = 0;
  while (works->ownerHealth < 100 && runs < kRuns) {
    const std::vector<Ref<Object>> shops = shopsOf(2);
    ASSERT_FALSE(shops.empty()) << "every shop is down and the base is at " << works->ownerHealth;
    ++runs;
    raidTheShop(raider, pilot, *works, *shops.front(), watch);
    if (runs == 1) raider.picture("raid-on-the-tractor-works");
    // He flies on while it falls, and goes round for the next run.
    const float value = works->ownerHealth;
    const double gone = Clock::precise();
    const float heading = Newcomer::player().euler().y;
    const float height = fromSeaLevel(Newcomer::player().position()).y;
    raider.waitUntil(
        [&] {
          watch();
          pilot.hold({.height = height, .heading = heading, .speed = 85});
          return works->ownerHealth != value || Clock::precise() > gone + 15;
        },
        16, "");
  }
  std::string moved;
  for (const float move : moves) moved += fmt::format(" {}", move);
  ASSERT_GE(works->ownerHealth, 100) << runs << " runs; it moved by" << moved;
  const double taken = Clock::precise();
  const float onwards = Newcomer::player().euler().y;
  raider.waitUntil(
      [&] {
        watch();
        pilot.hold({.height = 500, .heading = onwards, .speed = 85});
        return Clock::precise() > taken + 4;
      },
      5, "");
  raider.picture("tractor-works-taken-by-raids");
  EXPECT_GT(nearest, 0) << "he flew into the zone";
  for (const float move : moves) {
    EXPECT_GE(move, 25) << "the base moved by presence or against the raider:" << moved;
  }
  EXPECT_GE(moves.size(), 2u) << "one hit took a neutral base";
  EXPECT_EQ(works->ownerTeamID, kAllies);
  // Each hit wrecked a shop, and the report of the wreck takes the message line in the same
  // moment as the base's notice: the game's log keeps every notice.
  EXPECT_TRUE(log.has("notice: We're about to take control of Tractor Works")) << seen;
  EXPECT_TRUE(log.has("notice: We have secured Tractor Works")) << seen;
  EXPECT_EQ(Driver::value("Blue Points:Text.text").describe(), "50%");
  ASSERT_TRUE(playUntil(
      raider, [&] { return contains(holder.output(), "Red Points:Text.text"); }, 60))
      << holder.lastLines();
  for (const char* notice :
       {"We're losing control of Tractor Works", "The enemy has captured Tractor Works"}) {
    EXPECT_TRUE(contains(holder.output(), std::string("notice: ") + notice)) << notice;
  }
  EXPECT_TRUE(contains(holder.output(), "Red Points:Text.text = 50%")) << holder.lastLines();
  EXPECT_EQ(holder.finish(), 0) << holder.lastLines();
}

std::string clockOf(const std::string& output) {
  const auto at = output.rfind("MapPanelController.strMissionTimelapse = ");
  return at == std::string::npos ? "" : output.substr(at + 41, 26);
}

// The master flies for the Axis, and the latecomer for the Allies.
TEST(Journey, SubMissionsRunOnTheMastersClockAndGoOnWhenTheMasterLeaves) {
  const ServerProcess server;
  Newcomer master(true);
  playOn(server, "Anchor");
  hostHistoricalRoom(master, "Hamburg", "NAZI_STUKA", "Germany");
  master.awaitAircraft();
  master.waitUntil([] { return contains(MapPanelController::strMapObjective, "Altona"); }, 40,
                   "no objective came");
  EXPECT_EQ(Global::playerSide, kAxis);

  GameProcess late(server, "Latecomer", "skyrend-drive --real-time --seed 12");
  late.send(toTheRoomBrowser("Hamburg") + R"(
tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10
expect-text "over Altona" within 60
wait 12
get Global.playerSide
get MapPanelController.strMissionTimelapse)");
  ASSERT_TRUE(playUntil(
      master, [&] { return !clockOf(late.output()).empty(); }, 150))
      << late.lastLines();
  EXPECT_TRUE(contains(late.output(), "Global.playerSide = 1")) << late.lastLines();
  // Its clock follows the master's, a second either way.
  const std::string theirs = clockOf(late.output());
  const std::string mine = MapPanelController::strMissionTimelapse;
  EXPECT_NE(theirs, "Mission Time Lapse - 02:00") << "the latecomer's clock began anew";
  EXPECT_LE(std::abs(std::stoi(theirs.substr(24)) - std::stoi(mine.substr(24))), 2)
      << theirs << " against " << mine;
  master.picture("submission-hold-altona");

  // The Axis holds Altona: the master reads on his screen that his side achieved the objective,
  // and the Allies fail it.
  master.waitUntil([] { return Driver::shows("Objective Achieved!"); }, 150,
                   "the master's objective was not achieved");
  EXPECT_TRUE(contains(MapPanelController::strMapObjective, "Objective Achieved!"));
  late.send("wait 2\nget MapPanelController.strMapObjective");
  // He has scored nothing, so the win pays no bonus.
  const double achieved = Clock::precise();
  bool paid = false;
  master.waitUntil(
      [&] {
        paid = paid || Driver::shows("Objective Completion Bonus: +");
        return Clock::precise() > achieved + 7;
      },
      8, "");
  EXPECT_FALSE(paid);
  EXPECT_EQ(GlobalGameSession::my_completion_bonus, 0);
  EXPECT_TRUE(playUntil(
      master, [&] { return contains(late.output(), "strMapObjective = Objective Failed"); }, 20))
      << late.lastLines();

  // The master leaves; the other player goes on as master with the next objective, and fails it
  // in his turn. Its first pick of the run, as on any device, is the objective after the first.
  master.endBattle();
  late.send(R"(wait 50
expect-text "over Altona" within 60
wait 3
get MapPanelController.strMissionTimelapse
expect-text "Objective Failed!" within 150
get MapPanelController.strMapObjective)");
  ASSERT_TRUE(late.awaitOutput("strMissionTimelapse = Mission Time Lapse - 01:5", 150))
      << late.lastLines();
  EXPECT_EQ(late.finish(180), 0) << late.lastLines();
  const std::string output = late.output();
  EXPECT_TRUE(contains(output.substr(output.rfind("strMissionTimelapse")),
                       "strMapObjective = Objective Failed"))
      << output;
}

/// The Japanese guns at Lae, by their names in the raid that flies. The raid is loaded anew at
/// every spawn, so they are looked up each time.
std::vector<Ref<Object>> gunsAtLae() {
  std::vector<Ref<Object>> guns;
  for (const Ref<ObjectInfo> info : Scene::all<ObjectInfo>()) {
    if (info->myObjectiveType == ObjectInfo::ObjectiveType::PrimarySide2) {
      guns.emplace_back(&info->object());
    }
  }
  std::ranges::sort(guns, {}, [](const Ref<Object>& gun) { return gun->name(); });
  return guns;
}

/// Where the raid's targets at Lae lie, or the place where the last of them stood.
Vec3 laeTargets() {
  static Vec3 last;
  const std::vector<Ref<Object>> guns = gunsAtLae();
  if (!guns.empty()) last = guns[0]->position();
  return last;
}

/// Puts a guided missile into the first gun at Lae from beyond its reach, as a pilot goes at flak
/// with a television-guided weapon: in high and throttled back, the nose laid on the gun from some
/// kilometres off, the missile away once the sight is steady, and a firm turn away before the gun
/// has him in reach. If the gun still stands when the missile should have struck, he comes round
/// for another go.
void strikeTheFirstGun(Newcomer& game, TestPilot& pilot, float seconds) {
  constexpr float kHeight = 900;           // m above the gun, whose rounds reach 1400 m
  constexpr float kSpeed = 130;            // m/s, for a tight turn away
  constexpr float kThrottleBackAt = 6500;  // m over the ground
  constexpr float kSightFrom = 4500;       // m over the ground: he lays the nose on it from here
  constexpr float kOffNose = 20;           // degrees: he lines up first
  constexpr float kLaunchFrom = 2600;      // m to the gun
  constexpr float kClosest = 2000;         // m: nearer than this he turns away, launched or not
  constexpr float kSteady = 0.3f;          // degrees of sight error
  constexpr float kTurnAway = 120;         // degrees off the gun's bearing
  constexpr float kPress = 0.2f;           // s on the button
  constexpr float kStrikeTime = 25;        // s: by then the missile has struck or gone astray
  constexpr float kComeRound = 6000;       // m over the ground: where he turns back for another go
  enum class Leg { In, Sight, Away };
  const std::string name = gunsAtLae().at(0)->name();
  Leg leg = Leg::In;
  double pressed = -kStrikeTime;
  game.waitUntil(
      [&] {
        const std::vector<Ref<Object>> guns = gunsAtLae();
        const double now = Clock::precise();
        if (now > pressed + kPress) pilot.hands().hold("Fire Button", false);
        if (guns.empty() || guns[0]->name() != name) return true;
        const Object& gun = *guns[0];
        const Vec3 way = gun.position() - Newcomer::player().position();
        const float overGround = std::hypot(way.x, way.z);
        const float bearing = atan2Deg(way.x, way.z);
        const float above = fromSeaLevel(gun.position()).y;
        switch (leg) {
          case Leg::In: {
            // Far off he flies at full throttle, and throttles back for the run in.
            const bool near = overGround < kThrottleBackAt;
            pilot.hold({.height = above + kHeight,
                        .heading = bearing,
                        .speed = near ? std::optional(kSpeed) : std::nullopt});
            const float offNose = std::abs(deltaAngle(Newcomer::player().euler().y, bearing));
            if (overGround < kSightFrom && offNose < kOffNose) {
              leg = Leg::Sight;
              const Ref<Object> hull = gun.findDescendant("Hull");
              pilot.sightAt(hull ? hull : guns[0], kSpeed);
            }
            break;
          }
          case Leg::Sight: {
            const bool steady = pilot.aimError() < kSteady && length(way) < kLaunchFrom;
            if (!steady && length(way) > kClosest) break;
            if (steady) {
              pilot.hands().hold("Fire Button", true);
              pressed = now;
            }
            leg = Leg::Away;
            pilot.hold({.height = pilot.state().altitude + 200,
                        .heading = bearing + kTurnAway,
                        .speed = kSpeed});
            break;
          }
          case Leg::Away:
            if (now > pressed + kStrikeTime && overGround > kComeRound) leg = Leg::In;
            break;
        }
        return false;
      },
      seconds, "the gun at Lae stood");
}

/// Out of the guns' reach: away from Lae, then round and round some kilometres off.
class StandOff {
 public:
  explicit StandOff(TestPilot& pilot) : pilot_(pilot) {}
  void operator()() {
    constexpr float kOff = 5000;  // m over the ground
    const Vec3 way = Newcomer::player().position() - laeTargets();
    if (std::exchange(circling_, circling_ || std::hypot(way.x, way.z) > kOff)) return;
    const float height = pilot_.state().altitude;
    pilot_.hold(circling_ ? TestPilot::Course{.height = height, .speed = 110, .bank = 40}
                          : TestPilot::Course{.height = height, .heading = atan2Deg(way.x, way.z)});
  }

 private:
  TestPilot& pilot_;
  bool circling_ = false;
};

/// Keeps the master flying as `keepUp` has him until the other device has printed the raid's
/// counter of guns down, and tells whether it read `count`.
testing::AssertionResult readsTheCounter(Newcomer& master, const GameProcess& other,
                                         const std::function<void()>& keepUp, int count,
                                         float seconds) {
  const auto read = [&] { return contains(other.output(), "side_2_primary_counter = "); };
  if (!playUntil(
          master, [&] { return keepUp(), read(); }, seconds))
    return testing::AssertionFailure() << "it read no counter\n" << other.lastLines();
  if (!contains(other.output(), fmt::format("side_2_primary_counter = {}", count)))
    return testing::AssertionFailure() << "it read another count\n" << other.lastLines();
  return testing::AssertionSuccess();
}

/// In the A-10 off Nadzab's runway and down the valley to Lae, wheels up and its guided missiles
/// chosen, until the raid there is loaded; the side whose raid it is.
int toLae(Newcomer& master, TestPilot& pilot) {
  pilot.takeOff({.height = fromSeaLevel(Newcomer::player().position()).y + 900,
                 .heading = Newcomer::player().euler().y});
  master.waitUntil([&] { return pilot.state().altitudeAGL > 40; }, 60, "it did not take off");
  pilot.hands().tap("Gear Button");
  master.run(R"(key Tab
wait 0.5
key Tab
expect-text "TV Missiles x 2" within 2)");
  master.waitUntil([] { return gunsAtLae().size() == 2; }, 40, "no raid was loaded");
  return Scene::findTagged("LoadedMission")->get<Dyn_MissionController>()->mySide;
}

TEST(Journey, ARaidCountsDownForTheRoomAndALatecomerFliesTheSameOne) {
  const ServerProcess server;
  LogCapture log;
  Newcomer master(true);
  playOn(server, "Raider");
  hostHistoricalRoom(master, "\"New Guinea\"");
  master.awaitAircraft();
  master.waitUntil([] { return static_cast<bool>(Scene::findTagged("LoadedMission")); }, 40,
                   "no raid was loaded");
  for (const int second : {5, 4, 3, 2, 1}) {
    EXPECT_TRUE(log.has(fmt::format("New mission will start in {} seconds.", second))) << second;
  }
  const int raidersSide = Scene::findTagged("LoadedMission")->get<Dyn_MissionController>()->mySide;
  master.picture("raid-loaded");

  GameProcess late(server, "Latecomer", "skyrend-drive --real-time --seed 13");
  late.send(toTheRoomBrowser("\"New Guinea\"") + R"(
tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10
expect "#LoadedMission:Object.active" == true within 60
get #LoadedMission:Dyn_MissionController.mySide)");
  EXPECT_TRUE(playUntil(
      master,
      [&] {
        return contains(late.output(), "Dyn_MissionController.mySide = " + toText(raidersSide));
      },
      150))
      << late.lastLines();
  EXPECT_EQ(late.finish(), 0) << late.lastLines();
}

/// The master flies from Nadzab to Lae and strikes its two guns; a latecomer joins between the
/// strikes. A 20 mm gun hits what flies straight at it from inside 600 m nearly every time, and a
/// fighter's guns need longer than that to silence one; so the master takes the A-10, which the
/// hangar offers every newcomer, and strikes each gun with one of its two guided missiles from
/// beyond the gun's reach.
TEST(Journey, AStrikeAtLaeEndsTheRaidAndALatecomerFindsTheGunsAlreadyDown) {
  const ServerProcess server;
  Newcomer master(true);
  playOn(server, "Striker");
  hostHistoricalRoom(master, "\"New Guinea\"", "A10A");
  TestPilot& pilot = master.awaitAircraft(Hands::Kind::Direct);
  ASSERT_EQ(Global::playerSide, kAllies);
  // The other player waits in the room browser while the master flies to Lae.
  GameProcess late(server, "Latecomer", "skyrend-drive --real-time --seed 15");
  late.send(toTheRoomBrowser("\"New Guinea\""));
  const int raidersSide = toLae(master, pilot);

  strikeTheFirstGun(master, pilot, 240);
  ASSERT_EQ(gunsAtLae().size(), 1u) << "a gun it did not strike at fell";
  master.picture("raid-first-gun-down");
  StandOff standOff(pilot);
  playUntil(
      master, [&] { return standOff(), false; }, 4);

  // Joining now, the latecomer loads the raid with that gun already gone.
  late.send(R"(tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10
expect "#LoadedMission:Object.active" == true within 60
expect #LoadedMission:Dyn_MissionController.side_2_primary_counter == 1 within 30
get #LoadedMission:Dyn_MissionController.side_2_primary_counter)");
  ASSERT_TRUE(readsTheCounter(
      master, late, [&] { standOff(); }, 1, 120));

  // The second gun ends the raid on both: the Allies win it, whoever's raid it was, and everyone
  // reads the same result.
  const char* result =
      raidersSide == kAllies ? "Main Objective Accomplished!" : "Main Objective Failed!";
  late.send(fmt::format("expect-text \"{}\" within 240\nget Global.playerSide", result));
  strikeTheFirstGun(master, pilot, 200);
  master.waitUntil(
      [&] {
        return std::ranges::any_of(Driver::texts(),
                                   [&](const std::string& text) { return contains(text, result); });
      },
      5, "the raid did not end");
  master.picture("raid-lae-struck");
  EXPECT_TRUE(playUntil(
      master, [&] { return contains(late.output(), "Global.playerSide = "); }, 20))
      << late.lastLines();
  EXPECT_EQ(late.finish(), 0) << late.lastLines();
}

/// The master strikes both guns at Lae with the other player in the room from the start. Its
/// raid ends, and 15 s on its device counts down the next one, which both load. The master then
/// leaves; the other player, master now, respawns, and 10 s on counts down on its own.
TEST(Journey, AfterARaidTheMasterCountsDownTheNextAndTheOneWhoStaysGoesOnAsMaster) {
  const ServerProcess server;
  LogCapture log;
  Newcomer master(true);
  playOn(server, "Leader");
  hostHistoricalRoom(master, "\"New Guinea\"", "A10A");
  TestPilot& pilot = master.awaitAircraft(Hands::Kind::Direct);
  ASSERT_EQ(Global::playerSide, kAllies);
  GameProcess other(server, "Stayer", "skyrend-drive --real-time --verbose --seed 16");
  other.send(toTheRoomBrowser("\"New Guinea\"") + R"(
tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10
expect "#LoadedMission:Object.active" == true within 60
get #LoadedMission:Dyn_MissionController.mySide)");
  const int raidersSide = toLae(master, pilot);
  EXPECT_TRUE(playUntil(
      master, [&] { return contains(other.output(), "Dyn_MissionController.mySide = "); }, 90))
      << other.lastLines();

  strikeTheFirstGun(master, pilot, 240);
  ASSERT_EQ(gunsAtLae().size(), 1u) << "a gun it did not strike at fell";
  // Out of the other gun's reach before he comes round for it.
  StandOff standOff(pilot);
  master.waitUntil(
      [&] {
        standOff();
        const Vec3 way = Newcomer::player().position() - laeTargets();
        return std::hypot(way.x, way.z) > 5000;
      },
      90, "it did not get clear of the guns");
  strikeTheFirstGun(master, pilot, 200);
  const char* result =
      raidersSide == kAllies ? "Main Objective Accomplished!" : "Main Objective Failed!";
  StandOff clear(pilot);
  // The raid is removed the moment the master's device decides it.
  master.waitUntil(
      [&] {
        clear();
        return !Scene::findTagged("LoadedMission");
      },
      5, "the raid went on");
  const double endedAt = Clock::precise();
  master.waitUntil(
      [&] {
        clear();
        return std::ranges::any_of(Driver::texts(),
                                   [&](const std::string& text) { return contains(text, result); });
      },
      5, "the raid did not end");
  const std::size_t before = log.text().size();
  master.picture("raid-ended-before-the-next");

  // The next raid is counted down on both and loaded with its guns standing again.
  other.send(R"(expect-text "New mission will start in 1 seconds." within 40
get #LoadedMission:Dyn_MissionController.side_2_primary_counter)");
  master.waitUntil(
      [&] {
        clear();
        return gunsAtLae().size() == 2;
      },
      30, "no next raid was loaded");
  const double nextAt = Clock::precise() - endedAt;
  EXPECT_GT(nextAt, 18) << "the next raid came before the room had read the result";
  const std::string since = log.text().substr(before);
  EXPECT_TRUE(contains(since, "I'm MasterClient, I gonna start a new mission.")) << since;
  for (const int second : {5, 4, 3, 2, 1}) {
    EXPECT_TRUE(contains(since, fmt::format("New mission will start in {} seconds.", second)))
        << second;
  }
  ASSERT_TRUE(readsTheCounter(
      master, other, [&] { clear(); }, 2, 20));

  // The master leaves. The other's device now counts down by itself, 10 s after its respawn: its
  // player reads every count on his screen, and then the objective of the raid loaded anew.
  master.endBattle();
  EXPECT_FALSE(contains(other.output(), "I'm MasterClient")) << "it counted down as a guest";
  std::string countDown = R"(wait 3
key Escape
tap Restart within 1
expect-text "New mission will start in 5 seconds." within 30)";
  for (const int second : {4, 3, 2, 1}) {
    // The referee's objective may come in the moment of the last count, and is read first.
    countDown += fmt::format("\nexpect-text \"New mission will start in {} seconds.\" within {}",
                             second, second == 1 ? 6 : 2);
  }
  other.send(countDown + R"(
expect-text "Strike the flak and the stores at" within 12
get #LoadedMission:Dyn_MissionController.side_2_primary_counter)");
  const std::string masterLine = "I'm MasterClient, I gonna start mission.";
  ASSERT_TRUE(playUntil(
      master, [&] { return contains(other.output(), masterLine); }, 60))
      << other.lastLines();
  const auto ownCountDown = [&] { return other.output().substr(other.output().find(masterLine)); };
  EXPECT_TRUE(playUntil(
      master, [&] { return contains(ownCountDown(), "side_2_primary_counter = 2"); }, 40))
      << ownCountDown();
  EXPECT_EQ(other.finish(), 0) << other.lastLines();
}

}  // namespace
}  // namespace skyrend
