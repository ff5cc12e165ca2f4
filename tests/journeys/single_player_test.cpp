#include <iostream>

#include "engine/ui/box.h"
#include "engine/ui/text.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/campaign/campaign_gameplay_manager.h"
#include "game/world/sky/sun_moon_controller.h"
#include "support/newcomer.h"

namespace skyrend {
namespace {

/// Flies the dogfight that `setUp` opens from the menu until he shoots one down, up to `fights`
/// fights of five minutes: a newcomer whose five minutes run out ends the battle and flies another,
/// as he lands again after a landing that went wrong.
void fightForAKill(Newcomer& newcomer, const std::string& setUp, Hands::Kind hands, int fights) {
  for (int fight = 1;; ++fight) {
    newcomer.run(setUp);
    newcomer.awaitAircraft(hands);
    try {
      newcomer.fightUntil([] { return GlobalGameSession::my_Air_kills > 0; }, 300,
                          "nobody was shot down in five minutes");
      return;
    } catch (const DriveError& error) {
      if (fight == fights) throw;
      std::cout << "fight " << fight << ": " << error.what() << "\n";
    }
    newcomer.run("key Space up\nkey Escape\nwait 0.1");
    newcomer.tap("End battle");
    newcomer.awaitMenu(5);
    newcomer.run("tap Dismiss within 20");
  }
}

TEST(Journey, WelcomeTour) {
  Newcomer newcomer;
  newcomer.run(R"(
    expect-text "you will get 50 Golds and 100 XPs"
    tap Yes
    tap Next
    tap Later
    expect GlobalPilotProfile.player_goldMedal_amount == 0
    tap Help
    tap Yes
    expect-text "1 / 8"
  )");
  const auto ringed = [](const char* widget) {
    const Rect ring = Driver::object("Highlight").get<Box>()->screenRect();
    const Rect rect = Driver::object(widget).get<Box>()->screenRect();
    return ring.contains(rect.corner()) && ring.contains(rect.corner() + rect.size());
  };
  for (int page = 1; page <= 8; ++page) {
    newcomer.wait(0.1f);
    EXPECT_TRUE(Driver::object("Highlight").active()) << page;
    if (Driver::shows("Gold and XP")) {
      EXPECT_TRUE(ringed("Gold") && ringed("XP")) << "the ring leaves out what the page names";
    }
    newcomer.tap(page < 8 ? "Next" : "Finish");
  }
  newcomer.run("expect-text \"50 G\" within 1\nexpect-text \"100 XP\"");

  // It is not offered again, and does not pay again.
  EXPECT_TRUE(newcomer.restartAnd(R"(
    wait 4
    tap Help
    tap Yes
    tap Next
    tap Next
    tap Next
    tap Next
    tap Next
    tap Next
    tap Next
    tap Finish
    expect GlobalPilotProfile.player_goldMedal_amount == 50
    expect GlobalPilotProfile.player_silverMedal_amount == 100
  )"));
}

TEST(Journey, InstantDogfight) {
  Newcomer newcomer;
  newcomer.open({"Open Dogfight", "Add Allies", "Offer UK_HURRICANE_MK1"});
  newcomer.run(R"(
    type "1"
    tap OK
    tap Fly
    expect-text "You need at least minimum 1 enemy to Play!"
    tap OK
    tap "Add Axis"
    tap "Offer JAPAN_A5M"
    type "1"
    tap OK
    tap "Add Axis"
    tap "Only Bombers"
    tap "Offer NAZI_STUKA"
    type "3"
    tap OK
    tap Terrain
    tap "Battle of Midway"
    tap Altitude
    tap "1000 m"
    tap Skill
    tap Trained
  )");
  newcomer.picture("dogfight_panel");
  newcomer.tap("Fly");
  EXPECT_NEAR(newcomer.awaitAircraft().state().altitude, 1000, 150);
  newcomer.fightUntil([] { return Scene::allTagged("Aircraft").size() == 5; }, 30,
                      "some are missing");
  newcomer.fightUntil([] { return GlobalGameSession::my_Air_kills > 0; }, 1200,
                      "nobody was shot down");
  newcomer.picture("dogfight_victory");

  newcomer.run("key Escape\nexpect-text Paused within 1");
  const float pausedAt = Clock::now();
  newcomer.wait(2);
  EXPECT_EQ(Clock::now(), pausedAt);
  newcomer.run("tap Resume\nwait 0.5\nkey M\ntap \"Back to battle\" within 1");
  newcomer.endBattle();
  const GlobalGameSession& summary = *Scene::first<GlobalGameSession>(Search::All);
  newcomer.waitUntil([&] { return summary.btnDismiss->active(); }, 20, "no summary was counted up");
  EXPECT_GE(parseInt(summary.AirKills->text), 1);
  newcomer.tap("Dismiss");
  const int xp = Newcomer::xp();
  EXPECT_GT(xp, 0);
  // The menu's balance shows the battle's pay at once, not only after the next start.
  newcomer.run(fmt::format("expect-text \"{} XP\" within 1", xp));

  EXPECT_TRUE(newcomer.restartAnd(fmt::format(R"(
    expect-text "{} XP" within 1
    tap "To battle"
    tap "Open Dogfight"
    expect-text "1 x Hurricane"
    expect-text "1 x A5M"
    expect-text "3 x Ju"
    expect-text "Battle of Midway"
    expect-text "1000 m"
    expect-text Trained
  )",
                                              xp)));
}

/// Two fighters of one flight go for the player together: they must not fly into each other. The
/// newcomer brings one down in his first fight of five minutes at about half of the seeds (22 of
/// 1-48), so, as in the instant dogfight, he flies up to five.
TEST(Journey, TwoRookieFightersComeForThePlayerAndOneIsShotDown) {
  Newcomer newcomer;
  newcomer.run("tap No\ntap OK");
  fightForAKill(newcomer, R"(
    tap "To battle" within 1
    tap "Open Dogfight"
    tap "Add Axis"
    tap "Offer JAPAN_A5M"
    type "2"
    tap OK
    tap Fly
  )",
                Hands::Kind::Keys, 5);
  EXPECT_TRUE(Newcomer::easiestEnemy()) << "the other should fly on";
}

/// A newcomer's first dogfight: he chooses Britain and the free Hurricane Mk-1, and meets one
/// rookie Bf 109F at 1000 m. He flies the stick by the mouse, late and a little off, and the
/// throttle by keys. He goes only by what the screen shows him: he picks the enemy out once the
/// picture shows it, tells it for a foe by its mark or, unmarked, by its shape within some 700 m,
/// and judges its range, speed and turn as he sees them; his own course and height he reads off the
/// dials at glances. Far off he points at it and closes; near, he lays the sight on its lead and
/// follows its turn; above it he dives on it, low down he climbs back towards it, and having lost
/// it he turns the way it went. He fires in bursts with the sight on the lead: within the span that
/// it covers close in, within two degrees farther off, and nose to nose as it comes into the sight.
/// He brings it down in his first fight of five minutes at 29 seeds of 1-48 and 34 of 49-96, and
/// within five fights at 46 and 47. Of the 33
/// first fights that he loses at seeds 1-96, he starts again in 15, 12 times out of rounds, and the
/// one he starts again in comes some 5 km off; of the 70 in which he kept his first aircraft he won
/// 52. What loses him the rest is the aim close in. Behind the rookie within 500 m he judges where
/// the sight lies off the lead to a few tenths of a degree, but his guns point within 5 degrees of
/// it for only a third of that time: for much of the rest the lead hangs above his nose for seconds
/// on end, while the rookie zooms above him and slows. There he is neither slow nor near the stall:
/// with the lead 3 to 10 degrees above his nose he pulls no more than with it on, some 1.7 g where
/// the wing would give five, for his pull answers where the lead sits and the enemy's turn, not how
/// fast the line to the lead swings up as the rookie climbs away straight, and his hand gives up to
/// two degrees of alpha less than he asks while the ask grows. Pulling also for the lead's swing
/// against the sky, as he sees it over half a second, he won the first fight at 38 and 37 seeds,
/// but at 28 of seeds 97-144 against 33. Of his rounds, those fired from beyond 400 m or with the
/// sight sweeping across the rookie do a third of the damage a second, or less, of those fired
/// within 250 m with the sight held on it; but keeping the rest, once the count showed half gone,
/// for within 300 m won 25 first fights of 1-48, and letting a sight that sweeps across in less
/// than a reaction time go by won 30 and 39. The rookie's drawn skill makes no difference.
/// Unmarked, he sees it only where the picture shows it large enough to make out, a speck of a
/// pixel or two at some of his glances and more rarely against the land or the sea, not wherever
/// the picture has it within 3 km: so he won his first fight at 29 of seeds 1-48 and 29 of 49-96,
/// and within five at 46 and 46, which is within the spread of the seeds' luck; over the fights
/// of seeds 49-64 he spent the same shares of the time closing in, aiming and behind it within
/// 500 m as before. With the view from behind rolling with his aircraft at once, where it had
/// trailed his roll, he won the first fight at 34 of 1-48, 34 of 49-96 and 35 of 97-144, and
/// within five at 48, 47 and 48. Learning how far the stick moves the nose from how he sees it
/// answer, in place of taking it from the control law, but still pulling behind the rookie for the
/// load he felt and more for the lead, he won 26, 39 and 27. Laying the nose on the lead by where
/// he sees it and holding the stick where he remembers it kept the nose with the turn, he won 33,
/// 39 and 38, and within five 47, 48 and 48; pulling on top of that for the lead's swing against
/// the sky won 33, 37 and 42, which is within the spread, so he does not. Moving the stick at once
/// only half as far as he reckons where he holds the nose gently, he wins the first fight at 35,
/// 40 and 37, and within five at 48, 48 and 47; later, with the stick's strength learnt by speed,
/// at 39 of 1-48. He has the one fight: the kill must come within its five minutes.
TEST(Journey, AClumsyPilotShootsOneDownInTheInstantDogfightWithinFiveMinutes) {
  Newcomer newcomer;
  newcomer.run(R"(
    tap No
    tap OK
    tap "Nation Button"
    tap "Choose Britain"
    tap Hangar
    tap UK_HURRICANE_MK1
    tap Back
  )");
  fightForAKill(newcomer, R"(
    tap "To battle" within 1
    tap "Open Dogfight"
    tap "Add Axis"
    tap "Offer NAZI_BF_109F"
    type "1"
    tap OK
    tap Altitude
    tap "1000 m"
    tap Fly
  )",
                Hands::Kind::Mouse, 1);
}

TEST(Journey, InstantDogfightForTheAxisUnderRealisticRules) {
  Newcomer newcomer;
  newcomer.run(R"(
    tap No
    tap OK
    tap "Nation Button"
    tap "Choose Japan"
    tap "To battle" within 1
    tap "Open Dogfight"
    tap "Add Allies"
    tap "Offer SOVIET_I_16"
    type "1"
    tap OK
    tap Difficulty
    tap Realistic
    tap Fly
  )");
  TestPilot& pilot = newcomer.awaitAircraft();
  EXPECT_EQ(Global::playerSide, kAxis);
  newcomer.run("expect GlobalInput.easyFlightModel == false");

  pilot.hold({.height = 2200, .heading = 180});
  newcomer.waitUntil(
      [&] { return pilot.state().altitude > 2150 && std::abs(deltaAngle(pilot.track(), 180)) < 5; },
      60, "it did not fly a climbing turn");
  newcomer.fightUntil(
      [] {
        const Ref<Object> enemy = Newcomer::easiestEnemy();
        return enemy && distance(enemy->position(), Newcomer::player().position()) < 500;
      },
      300, "the sides never met");
  newcomer.picture("dogfight_realistic");
}

CampaignGameplayManager& campaign() { return *Scene::first<CampaignGameplayManager>(); }

float minutesOfWar() {
  const SunMoonController& clock = *Scene::first<SunMoonController>();
  return ((clock.day - 1) * 24 + clock.hour - 6) * 60 + clock.minute;
}

/// One pass from afar at the nearest gun, with a new aircraft if the last is lost.
void strafe(Newcomer& newcomer) {
  constexpr float kRunIn = 2500, kOpenFire = 650, kBreakOff = 170;  // m
  TestPilot& pilot = newcomer.fitAircraft();
  const Ref<Object> aircraft = Newcomer::player();
  auto guns = Scene::all<SimDamagablePart>();
  std::erase_if(guns, [](auto unit) { return unit->unitType != UnitType::GND; });
  const auto rangeTo = [&](Ref<SimDamagablePart> gun) {
    return distance(gun->object().position(), aircraft->position());
  };
  const Ref<SimDamagablePart> gun = std::ranges::min(guns, {}, rangeTo);
  const auto flyUntil = [&](const std::function<bool()>& condition) {
    newcomer.waitUntil([&] { return !Newcomer::flies(aircraft) || !gun || condition(); }, 150,
                       "the pass did not end");
    return Newcomer::flies(aircraft) && gun;
  };

  pilot.hold({.height = 700, .heading = aircraft->euler().y});
  if (!flyUntil([&] { return rangeTo(gun) > kRunIn; })) return;
  pilot.aimAt(gun->object(), 100);
  if (!flyUntil([&] { return rangeTo(gun) < kOpenFire; })) return;
  newcomer.picture("campaign_strafing");
  newcomer.run("key Space down");
  flyUntil([&] { return rangeTo(gun) < kBreakOff || pilot.state().altitudeAGL < 60; });
  newcomer.run("key Space up");
}

TEST(Journey, Campaign) {
  Newcomer newcomer;
  newcomer.open({"Open Campaigns", "Campaign 1", "Proceed", "Start Campaign"});
  newcomer.awaitAircraft();
  newcomer.run("wait 5");
  newcomer.picture("campaign_start");
  EXPECT_LT(minutesOfWar(), 10);

  for (int kills = 1; kills <= 2; ++kills) {
    for (int pass = 0; pass < 6 && GlobalGameSession::my_Ground_kills < kills; ++pass)
      strafe(newcomer);
    ASSERT_GE(GlobalGameSession::my_Ground_kills, kills);
  }
  EXPECT_LE(campaign().axis_ground_count, campaign().axis_ground_total - 2);
  newcomer.picture("campaign_victory");
  newcomer.fightUntil(
      [] {
        return campaign().axis_building_count < campaign().axis_building_total &&
               campaign().axis_air_count < campaign().axis_air_total;
      },
      400, "the bombers and their escort destroyed nothing");
  newcomer.tap("Campaign Button");
  newcomer.run(
      fmt::format("expect-text \"DAY 1\"\nexpect-text \"({})\"", campaign().axis_air_count));
  newcomer.picture("campaign_state");
  newcomer.tap("Back to battle");

  newcomer.run("key Escape\nwait 0.1");
  const CampaignForces left = campaign();
  const float minutes = minutesOfWar();
  newcomer.tap("End battle");
  newcomer.awaitMenu(5);
  newcomer.run(R"(
    tap Dismiss within 20
    tap "To battle"
    tap "Open Campaigns"
    tap "Campaign 1"
    tap Proceed
    expect-text "Day 1"
  )");
  newcomer.picture("campaign_continue");
  newcomer.tap("Continue Campaign");
  newcomer.waitUntil([] { return static_cast<bool>(Scene::first<CampaignGameplayManager>()); }, 5,
                     "the campaign did not go on");
  newcomer.wait(1);
  EXPECT_EQ(campaign().axis_air_count, left.axis_air_count);
  EXPECT_EQ(campaign().axis_building_count, left.axis_building_count);
  EXPECT_EQ(campaign().allies_bomber_count, left.allies_bomber_count);
  EXPECT_EQ(campaign().axis_ground_count, left.axis_ground_count);
  EXPECT_GT(minutes, 20);
  EXPECT_NEAR(minutesOfWar(), minutes, 16);  // it is saved every quarter of an hour
}

}  // namespace
}  // namespace skyrend
