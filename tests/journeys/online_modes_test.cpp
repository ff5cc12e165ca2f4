#include "engine/device/preferences.h"
#include "game/core/behaviours/markers.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_aircraft.h"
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
      << wingman.output();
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
  EXPECT_EQ(wingman.finish(), 0) << wingman.output();
}

TEST(Journey, APilotWinsStalingradByHoldingOverEachBaseAndTheOtherSideHearsOfEachLoss) {
  const ServerProcess server;
  Newcomer taker(true);
  playOn(server, "Taker");
  taker.open({"Online battle"});
  taker.run(R"(tap Difficulty
tap Arcade
tap Stalingrad
expect Scene.name == MainGamePlay within 10)");
  TestPilot& pilot = taker.awaitAircraft();
  ASSERT_EQ(Global::playerSide, kAllies);

  GameProcess holder(server, "Holder", "skyrend-drive --real-time --seed 14");
  holder.send(toTheBattleMenu("\"Online battle\"") + R"(
tap Difficulty
tap Arcade
tap Stalingrad
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == false within 60
get Global.playerSide
expect-text "We're losing control of Mamayev Kurgan" within 150
expect-text "The enemy has captured Mamayev Kurgan" within 150
get "Blue Points:Text.text"
get "Red Points:Text.text"
expect-text "We're losing control of Tractor Works" within 150
expect-text "The enemy has captured Tractor Works" within 150
expect-text "Battle lost!" within 10
expect Scene.name == MainUI within 30
wait 3
get Outcome:Text.text
get GlobalGameSession.my_victories)");
  ASSERT_TRUE(playUntil(
      taker, [&] { return contains(holder.output(), "Global.playerSide"); }, 120))
      << holder.output();
  EXPECT_TRUE(contains(holder.output(), "Global.playerSide = 2")) << holder.output();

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
      << holder.output();
  EXPECT_TRUE(contains(holder.output(), "Blue Points:Text.text = 0%")) << holder.output();
  EXPECT_TRUE(contains(holder.output(), "Red Points:Text.text = 50%")) << holder.output();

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
      << holder.output();
  EXPECT_TRUE(contains(holder.output(), "Outcome:Text.text = Battle Summary")) << holder.output();
  EXPECT_TRUE(contains(holder.output(), "my_victories = 0")) << holder.output();
  EXPECT_EQ(holder.finish(), 0) << holder.output();
}

std::string clockOf(const std::string& output) {
  const auto at = output.rfind("MapPanelController.strMissionTimelapse = ");
  return at == std::string::npos ? "" : output.substr(at + 41, 26);
}

TEST(Journey, SubMissionsRunOnTheMastersClockAndGoOnWhenTheMasterLeaves) {
  const ServerProcess server;
  Newcomer master(true);
  playOn(server, "Anchor");
  hostHistoricalRoom(master, "Hamburg");
  master.awaitAircraft();
  master.waitUntil([] { return contains(MapPanelController::strMapObjective, "Altona"); }, 40,
                   "no objective came");
  EXPECT_EQ(Global::playerSide, kAllies);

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
      << late.output();
  // Its clock follows the master's, a second either way.
  const std::string theirs = clockOf(late.output());
  const std::string mine = MapPanelController::strMissionTimelapse;
  EXPECT_NE(theirs, "Mission Time Lapse - 02:00") << "the latecomer's clock began anew";
  EXPECT_LE(std::abs(std::stoi(theirs.substr(24)) - std::stoi(mine.substr(24))), 2)
      << theirs << " against " << mine;
  master.picture("submission-hold-altona");

  // The Axis holds Altona: its players achieve the objective, and the Allies fail it.
  master.waitUntil([] { return contains(MapPanelController::strMapObjective, "Failed"); }, 150,
                   "the master's objective did not end");
  late.send("wait 2\nget MapPanelController.strMapObjective");
  const bool axis = contains(late.output(), "Global.playerSide = 2");
  EXPECT_TRUE(playUntil(
      master,
      [&] {
        return contains(late.output(), axis ? "strMapObjective = Objective Achieved"
                                            : "strMapObjective = Objective Failed");
      },
      20))
      << late.output();

  // The master leaves; the other player goes on as master with the next objective.
  master.endBattle();
  // Its first pick of the run, as on any device, is the objective after the first.
  late.send(R"(wait 50
expect-text "over Altona" within 60
wait 3
get MapPanelController.strMissionTimelapse)");
  ASSERT_TRUE(late.awaitOutput("strMissionTimelapse = Mission Time Lapse - 01:5", 150))
      << late.output();
  EXPECT_EQ(late.finish(), 0) << late.output();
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

/// Makes passes at the first gun at Lae until it is gone, as a pilot strafes flak: in from some
/// kilometres off at a few hundred metres, weaving while the gun has him in reach so that its lead
/// is wrong, the weave dying away and the height going as he closes so that the gun sits on the
/// nose when he turns to it, firing inside 500 m while the aim is good, and out again with a firm
/// pull while there is height in hand.
void strafeTheFirstGun(Newcomer& game, TestPilot& pilot, float seconds) {
  constexpr float kRunIn = 3500;      // m: he turns in from this far off
  constexpr float kWeaveFrom = 2600;  // m: the gun reaches 2000 m
  constexpr float kAimFrom = 850;     // m: and from here he points the guns at it
  constexpr float kLongestShot = 500, kShortestShot = 150;  // m
  constexpr float kGoodAim = 0.8f;                          // degrees
  constexpr float kRunHeight = 300, kOutHeight = 350;       // m above the gun
  constexpr float kWeave = 25;     // degrees either side of the gun's bearing
  constexpr float kWeaveTime = 5;  // s for a weave to the left and back from the right
  constexpr float kLowest = 20;    // m above the ground, and a second and a quarter's sink
  enum class Leg { In, Pull, Out };
  const std::string name = gunsAtLae().at(0)->name();
  Leg leg = Leg::In;
  float away = 0;  // degrees: his heading out
  bool firing = false, aiming = false;
  const auto trigger = [&](bool on) {
    if (std::exchange(firing, on) == on) return;
    for (const char* button : {"Fire Button", "Cannon Button"}) pilot.hands().hold(button, on);
  };
  game.waitUntil(
      [&] {
        const std::vector<Ref<Object>> guns = gunsAtLae();
        const SimAircraft& state = pilot.state();
        const bool gone = guns.empty() || guns[0]->name() != name;
        if (gone) trigger(false);
        if (gone && leg != Leg::Pull) return true;
        const Vec3 way = gone ? Vec3() : guns[0]->position() - Newcomer::player().position();
        const float range = std::hypot(way.x, way.z);
        const float bearing = atan2Deg(way.x, way.z);
        const float above = gone ? 0 : fromSeaLevel(guns[0]->position()).y;
        switch (leg) {
          case Leg::In: {
            const bool low =
                state.altitudeAGL < kLowest + 1.25f * std::max(-state.verticalSpeed, 0.f);
            if (range < kShortestShot || low) {
              leg = Leg::Pull;
              away = Newcomer::player().euler().y;
              aiming = false;
              trigger(false);
              pilot.holdStick({.elevator = -0.8f, .throttle = 1});
            } else if (range < kAimFrom) {
              // At the gun itself, a metre below the place of the whole.
              const Ref<Object> hull = guns[0]->findDescendant("Hull");
              if (!std::exchange(aiming, true)) pilot.aimAt(hull ? hull : guns[0], 120);
              trigger(range < kLongestShot && pilot.aimError() < kGoodAim);
            } else if (range < kWeaveFrom) {
              // Down towards the height he aims from, along a weave.
              const float weave = std::sin(static_cast<float>(Clock::precise()) * 2 *
                                           std::numbers::pi_v<float> / kWeaveTime);
              // Past two thirds of the way the weave narrows, so that he has the gun ahead of him
              // when he turns to it, and does not roll over to find it.
              const float slope = (range - kAimFrom) / (kWeaveFrom - kAimFrom);
              pilot.hold({.height = above + kRunHeight * (0.4f + 0.6f * slope),
                          .heading = bearing + kWeave * std::min(slope / 0.35f, 1.f) * weave});
            } else {
              pilot.hold({.height = above + kRunHeight, .heading = bearing});
            }
            break;
          }
          case Leg::Pull:
            if (state.verticalSpeed > 5) {
              leg = Leg::Out;
              pilot.hold({.height = state.altitude + kOutHeight, .heading = away});
              if (gone) return true;
            }
            break;
          case Leg::Out:
            if (range > kRunIn) leg = Leg::In;
            break;
        }
        return false;
      },
      seconds, "the gun at Lae stood");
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
      << late.output();
  EXPECT_EQ(late.finish(), 0) << late.output();
}

/// The master flies from Nadzab to Lae and strafes its two guns; a latecomer joins between the
/// passes. It takes off, flies the valley and weaves in at 300 m, taking one or two
/// hits by 850 m; the weave dies away so that the gun is on the nose when he points at it, and
/// from 450 m his rounds strike the gun, a third of its health a second. But the gun takes the
/// P-35 from nine tenths to nothing in the two and a half seconds from 560 m to 280 m, before
/// the gun is down; so it does not run by default.
TEST(Journey, DISABLED_AStrikeAtLaeEndsTheRaidAndALatecomerFindsTheGunsAlreadyDown) {
  const ServerProcess server;
  Newcomer master(true);
  playOn(server, "Striker");
  hostHistoricalRoom(master, "\"New Guinea\"");
  TestPilot& pilot = master.awaitAircraft(Hands::Kind::Direct);
  ASSERT_EQ(Global::playerSide, kAllies);
  // The other player waits in the room browser while the master flies to Lae.
  GameProcess late(server, "Latecomer", "skyrend-drive --real-time --seed 15");
  late.send(toTheRoomBrowser("\"New Guinea\""));
  // Off Nadzab's runway and down the valley to Lae, while the raid is loaded.
  pilot.takeOff({.height = 400, .heading = Newcomer::player().euler().y});
  master.waitUntil([&] { return pilot.state().altitudeAGL > 40; }, 60, "it did not take off");
  pilot.hands().tap("Gear Button");
  master.waitUntil([] { return gunsAtLae().size() == 2; }, 40, "no raid was loaded");
  const int raidersSide = Scene::findTagged("LoadedMission")->get<Dyn_MissionController>()->mySide;

  strafeTheFirstGun(master, pilot, 320);
  ASSERT_EQ(gunsAtLae().size(), 1u) << "a gun it did not shoot at fell";
  master.picture("raid-first-gun-down");
  master.wait(4);
  pilot.hold({.height = pilot.state().altitude + 100, .bank = 30});

  // Joining now, the latecomer loads the raid with that gun already gone.
  late.send(R"(tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10
expect "#LoadedMission:Object.active" == true within 60
wait 4
get #LoadedMission:Dyn_MissionController.side_2_primary_counter)");
  ASSERT_TRUE(playUntil(
      master,
      [&] { return contains(late.output(), "Dyn_MissionController.side_2_primary_counter"); }, 120))
      << late.output();
  EXPECT_TRUE(contains(late.output(), "side_2_primary_counter = 1")) << late.output();

  // The second gun ends the raid on the master: the Allies win it, whoever's raid it was.
  late.send(R"(expect #LoadedMission:Dyn_MissionController.side_2_primary_counter == 0 within 200
get #LoadedMission:Dyn_MissionController.side_2_primary_counter)");
  strafeTheFirstGun(master, pilot, 200);
  const char* result =
      raidersSide == kAllies ? "Main Objective Accomplished!" : "Main Objective Failed!";
  master.waitUntil(
      [&] {
        return std::ranges::any_of(Driver::texts(),
                                   [&](const std::string& text) { return contains(text, result); });
      },
      5, "the raid did not end");
  master.picture("raid-lae-struck");
  EXPECT_TRUE(playUntil(
      master, [&] { return contains(late.output(), "side_2_primary_counter = 0"); }, 20))
      << late.output();
  EXPECT_EQ(late.finish(), 0) << late.output();
}

}  // namespace
}  // namespace skyrend
