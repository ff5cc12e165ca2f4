#include <deque>

#include "engine/device/screen.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/training/guidance.h"
#include "support/battle.h"
#include "support/menu.h"
#include "support/targets.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {

/// Stands in for the battle, which a lesson ends by "GameStop".
class BattleEnd final : public Component {
 public:
  bool heard = false;

  void GameStop() { heard = true; }
};

COMPONENT(BattleEnd, MESSAGES(GameStop));

namespace {

TEST(Training, PaysForItsGoalLessItsLosses) {
  const struct {
    const char* script;
    int kills, deaths, bailOuts, xp;
  } cases[] = {
      {"TutorialBomberIntercept", 2, 3, 2, 1600}, {"TutorialBomberIntercept", 2, 25, 0, 0},
      {"TutorialBomberIntercept", 1, 0, 0, 0},    {"TutorialDogfightBasic", 2, 3, 2, 2000},
      {"TutorialDogfightBasic", 1, 0, 0, 0},      {"TutorialAerialGunner", 0, 1, 0, 2000},
  };
  for (const auto& each : cases) {
    GlobalPilotProfile::SetSilverAmount(7);
    GlobalPilotProfile::_ReadDataFromPrefs();
    GlobalGameSession::my_Air_kills = each.kills;
    GlobalGameSession::my_Death = each.deaths;
    GlobalGameSession::my_Eject = each.bailOuts;
    spawnYaml(std::string(each.script) + ":").send("MissionEnded");
    EXPECT_EQ(Menu::xp(), 7 + each.xp) << &each - cases;
  }
}

TEST(Training, TellsOfProgressOnceForEachVictory) {
  Scene::create("Pupil").setTag("Player");
  const NaviText& line = *spawnYaml("{NaviText: {}, TutorialDogfightBasic: {}}").get<NaviText>();
  Scene::runFor(40);
  GlobalGameSession::my_Air_kills = 1;
  EXPECT_TRUE(runUntil([&] { return contains(line.textToDisplay, "is 50% completed!"); }, 6));
  Scene::runFor(6);
  EXPECT_FALSE(runUntil([&] { return line.isDisplaying; }, 11));
}

/// A pupil who went down with his last victim, and opened the spawn map before the lesson saw
/// that it was won, is paid at once; the praise waits for the message line to be on the screen
/// again, and the battle ends only the quit delay after it.
TEST(Training, AWinWhileTheMessageLineIsOffTheScreenIsToldWhenItIsBack) {
  Scene::create("Pupil").setTag("Player");
  Object& mission = spawnYaml("{NaviText: {}, TutorialDogfightBasic: {}, BattleEnd: {}}");
  const NaviText& line = *mission.get<NaviText>();
  const BattleEnd& battle = *mission.get<BattleEnd>();
  Scene::runFor(40);           // the briefing is over, and the count is watched
  NaviText::isActive = false;  // the flight's panels fade under the map
  GlobalGameSession::my_Air_kills = 2;
  Scene::runFor(30);
  EXPECT_EQ(Menu::xp(), 2000);
  EXPECT_FALSE(battle.heard) << "it ended untold";
  NaviText::isActive = true;
  EXPECT_TRUE(
      runUntil([&] { return line.isDisplaying && line.textToDisplay == "Congratulation!"; }, 1));
  EXPECT_TRUE(runUntil([&] { return line.textToDisplay == "You've earnt 2000 XP"; }, 5));
  EXPECT_FALSE(battle.heard) << "it ended as the praise began";
  EXPECT_TRUE(runUntil([&] { return battle.heard; }, 10));
}

TEST(Training, AMissedShipPaysNothing) {
  Object& mission = spawnYaml("{NaviText: {}, TutorialDiveBombing: {}}");
  mission.send("OnWaypointCompleted", "WP_3");
  Scene::runFor(0.5f);
  EXPECT_EQ(mission.get<NaviText>()->textToDisplay, "The bomb missed target.");
  EXPECT_EQ(Menu::xp(), 0);
}

TEST(Training, LightensEveryKindOfAircraftItSpawnsAndNothingElse) {
  Object& group = spawnYaml("TrainingOpponents: {sturdiness: 0.25}");
  const struct {
    const char* type;
    float health;
  } cases[] = {{"AIR", 250}, {"BOMBER1", 250}, {"BOMBER4", 250}, {"GND", 1000}, {"NAVAL", 1000}};
  for (const auto& each : cases) {
    spawnYaml(std::string("SimDamagablePart: {health_total: 1000, unitType: ") + each.type + "}",
              &group);
  }
  Scene::runFor(3.5f);  // a few of its rounds, which must not lighten anyone twice
  const auto units = group.allBelow<SimDamagablePart>();
  ASSERT_EQ(units.size(), std::size(cases));
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i]->health_total, cases[i].health) << cases[i].type;
    EXPECT_EQ(units[i]->health, cases[i].health) << cases[i].type;
  }
}

TEST(TrainingTrial, ALowPassIsNoLanding) {
  Battle battle({.vehicle = "US_P35",
                 .difficulty = GameDiffMode::Hard,
                 .mission = "Training/Training_BattlePearlHarbor_Takeoff_Landing"});
  TestPilot& pilot = TestPilot::board(Battle::player());
  pilot.takeOff({.height = 100});
  battle.waitUntil([&] { return pilot.state().fwdAirspeed > 30; }, 30, "it did not roll");
  Driver::object("WP_7").setActive(true);
  battle.wait(20);
  EXPECT_EQ(Menu::xp(), 0);
}

/// Where the pupil puts his wheels down at the end of the take-off lesson's circuit, m to the side
/// of the runway's centre line, and whether the lesson then says his landing was good; or, if not,
/// why not.
struct Touchdown {
  const char* name;
  float aside;
  bool landed;
};

class TakeOffLessonTrial : public testing::TestWithParam<Touchdown> {};

TEST_P(TakeOffLessonTrial, CountsOnlyALandingOnTheRunway) {
  constexpr float kCircuitHeight = 250;  // m above the runway
  Battle battle({.vehicle = "US_P35",
                 .difficulty = GameDiffMode::Hard,
                 .mission = "Training/Training_BattlePearlHarbor_Takeoff_Landing"});
  Object& aircraft = Battle::player();
  TestPilot& pilot = TestPilot::board(aircraft);
  const float runway = pilot.state().altitude;
  Object& threshold = Scene::create("Threshold");
  threshold.setPose(aircraft.position(), fromEuler(0, aircraft.euler().y, 0));
  pilot.takeOff({.height = runway + kCircuitHeight, .heading = aircraft.euler().y});
  battle.waitUntil([&] { return pilot.state().altitude > runway + 15; }, 60, "it did not lift off");
  pilot.hands().tap("Gear Button");
  battle.waitUntil([&] { return pilot.state().altitude > runway + 150; }, 120, "it did not climb");
  const float aside = GetParam().aside;
  for (const Vec3 corner : {Vec3(1800, kCircuitHeight, 3000),
                            {1800, kCircuitHeight, -4500},
                            {aside, kCircuitHeight, -5200}}) {
    Object& point = threshold.addChild("Corner", corner);
    pilot.flyTo(point, 1.9f * pilot.state().stallSpeed);
    battle.waitUntil([&] { return distance(aircraft.position(), point.position()) < 600; }, 200,
                     "it missed a corner of the circuit");
  }
  pilot.hands().tap("Gear Button");
  Driver::object("WP_7").setActive(true);
  pilot.land(threshold.addChild("Aiming Point", {aside, 0, 150}));
  bool toldOff = false;
  const auto listen = [&] { toldOff |= Driver::shows("Down off the runway"); };
  battle.waitUntil(
      [&] {
        listen();
        return pilot.onGround() && pilot.state().fwdGndspeed < 5;
      },
      300, "it did not come down and stop");
  ASSERT_GT(aircraft.get<SimDamagablePart>()->health, 0);
  EXPECT_NEAR(threshold.pointToLocal(aircraft.position()).x, aside, 12) << "it ran aside";
  for (int i = 0; i < 50; ++i) {
    battle.wait(0.1f);
    listen();
  }
  EXPECT_EQ(Menu::xp(), GetParam().landed ? 500 : 0);
  EXPECT_EQ(toldOff, !GetParam().landed) << "why the landing did not count";
}

INSTANTIATE_TEST_SUITE_P(Each, TakeOffLessonTrial,
                         testing::Values(Touchdown{"OnTheRunway", 0, true},
                                         Touchdown{"OnTheGrassBesideIt", -60, false},
                                         Touchdown{"OnTheTaxiway", 95, false}),
                         [](const auto& test) { return test.param.name; });

/// Pressed at that ground speed, m/s.
struct GearRaised {
  const char* vehicle;
  float speed;
};

class WheelsRaisedInTheTakeOffRun : public testing::TestWithParam<GearRaised> {};

/// The wheels raised in the take-off run let the aircraft down onto the runway, and it slides on
/// its belly to a stop, its speed falling as the paving rubs it: it is not caught as by a kerb,
/// nor blown up by the grass or the land beneath the paving. The speed on the screen is its speed.
TEST_P(WheelsRaisedInTheTakeOffRun, LetItSlideOnItsBelly) {
  constexpr float kHardestRub = 1;    // g, of paving on a hull
  constexpr float kSharpestJolt = 6;  // m/s lost in a tenth of a second
  constexpr float kMph = 2.237f;      // in a m/s
  Battle battle({.vehicle = GetParam().vehicle,
                 .difficulty = GameDiffMode::Hard,
                 .mission = "Training/Training_BattlePearlHarbor_Takeoff_Landing"});
  Ref<Object> aircraft = Battle::player();
  TestPilot& pilot = TestPilot::board(*aircraft);
  const SimAircraft& state = pilot.state();
  battle.run("tap \"Got it\" within 15");
  pilot.holdStick({.throttle = 1});
  battle.waitUntil([&] { return state.fwdGndspeed > GetParam().speed; }, 60,
                   "it did not gather speed");
  battle.run("key G");
  const auto carried = [&] {
    return std::ranges::any_of(aircraft->allBelow<WheelCollider>(),
                               [](const auto wheel) { return wheel->grounded(); });
  };
  battle.waitUntil([&] { return !carried(); }, 10, "the wheels did not fold");

  const float folded = state.fwdGndspeed;
  const Text& speedOnScreen = *AdvancedTouchControlController::find()->textSPEED;
  std::deque<float> lastTenth;  // of a second's speeds
  float slid = 0, sharpestJolt = 0;
  battle.waitUntil(
      [&] {
        if (!aircraft) return true;
        slid += Clock::delta();
        lastTenth.push_back(state.fwdGndspeed);
        while (lastTenth.size() > 1 + Clock::kFramesPerSecond / 10) lastTenth.pop_front();
        sharpestJolt = std::max(sharpestJolt, lastTenth.front() - lastTenth.back());
        if (slid < 1 && slid + Clock::delta() >= 1) {
          EXPECT_NEAR(std::stof(speedOnScreen.text), kMph * state.fwdGndspeed, 10) << "mph";
        }
        return state.fwdGndspeed < 1;
      },
      20, "it did not stop");
  ASSERT_TRUE(aircraft) << "it blew up";
  EXPECT_LT(sharpestJolt, kSharpestJolt) << "it was caught";
  EXPECT_GT(slid, folded / (kHardestRub * kGravity)) << "it stopped dead";
  EXPECT_GT(aircraft->get<SimDamagablePart>()->health, 0);
}

INSTANTIATE_TEST_SUITE_P(Each, WheelsRaisedInTheTakeOffRun,
                         testing::Values(GearRaised{"US_P35", 10}, GearRaised{"US_P35", 25},
                                         GearRaised{"US_P35", 45}, GearRaised{"US_P39", 40},
                                         GearRaised{"US_P51D", 15}, GearRaised{"HUDSON", 55}),
                         [](const auto& test) {
                           return fmt::format("{}At{}", test.param.vehicle, test.param.speed);
                         });

/// Seen from behind his aircraft, the pilot of a lesson is shown an enemy far below ahead of him
/// once: by the HUD's mark at the picture's edge, or, with the marks of enemies off, by an arrow
/// and its range beyond his aircraft in the picture rather than on it, and off the controls.
TEST(TrainingTrial, AnEnemyOutOfViewIsShownOnceAndAnArrowStandsOffThePlayersOwnAircraft) {
  // In the air, in the view from behind, with the marks and ranges of the lessons' difficulty.
  Battle battle({.vehicle = "US_P40", .difficulty = GameDiffMode::Hard});
  battle.wait(3);
  const Object& player = Battle::player();
  const EnemyPointer& pointer = *spawnYaml("EnemyPointer:").get<EnemyPointer>();
  const Object& enemy = launchDrone("NAZI_BF_109E", player.pointToWorld({0, -500, 300}), 0, 100);
  const auto arrowAndCaption = [&] {
    battle.display().capture();  // the marks are placed as the picture is drawn
    std::vector<Rect> drawn = takenForLabels();
    const std::vector<Rect> others = takenForLabels(&pointer);
    std::erase_if(drawn, [&](const Rect& mark) { return std::ranges::count(others, mark) > 0; });
    return drawn;
  };
  battle.wait(4);  // the HUD looks round for units every two seconds
  EXPECT_TRUE(arrowAndCaption().empty()) << "an arrow points at what is marked";
  EXPECT_TRUE(HUDHightLightScript::marked(enemy)) << "the HUD did not mark it";

  for (const Ref<HUDHightLightScript> marks : Scene::all<HUDHightLightScript>()) {
    if (marks->object().name() == "Enemies") marks->DisableHUDs();
  }
  battle.wait(2);
  const std::vector<Rect> arrow = arrowAndCaption();
  const std::optional<Rect> own = ownVehicleInView();
  ASSERT_TRUE(own) << "the view is not from outside the aircraft";
  ASSERT_EQ(arrow.size(), 2) << "no arrow and caption were drawn";
  EXPECT_GT(arrow[0].center().y, Screen::size().y / 2) << "the arrow does not point down";
  for (const Rect& mark : arrow) EXPECT_FALSE(overlaps(mark, *own)) << "it lay on the aircraft";
  for (const Rect& control : controlsInView()) {
    EXPECT_FALSE(overlaps(arrow[0], control)) << "the arrow lay on a control";
  }
}

TEST(WelcomeTour, IsDeclinedForGoodOnlyByTheLastOk) {
  GlobalPilotProfile::SetSilverAmount(10);
  Driver menu({.firstScene = "MainUI"});
  menu.run("expect-text \"Welcome to Skyrend\" within 3");
  EXPECT_FALSE(menu.shows("50 Golds"));
  menu.run("tap No\nscene MainUI\ntap No within 3\ntap OK\nscene MainUI\nwait 3");
  EXPECT_FALSE(menu.shows("Welcome to Skyrend"));
  EXPECT_EQ(Menu::gold(), 0);
}

}  // namespace
}  // namespace skyrend
