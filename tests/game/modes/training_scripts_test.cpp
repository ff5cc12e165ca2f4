#include "game/cockpit/hud/navi_text.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "support/battle.h"
#include "support/menu.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {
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
