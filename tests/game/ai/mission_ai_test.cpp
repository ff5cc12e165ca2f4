/*
 * Tests the computer's pilots at two levels. The DogfightJobs tests fill in their inputs by hand
 * and call the job functions directly, without letting time pass. The AiGroup tests open an
 * airfield, add a group and run the scene until its proxies and then its brains appear, so the
 * seconds they wait must cover the spawning. They then change something, such as the leader's
 * health or the ammunition, and check the mode, height or heading that follows.
 */
#include "engine/physics/body.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/dog_fight_ai.h"
#include "game/ai/mission/dog_fight_jobs.h"
#include "game/ai/mission/follow_waypoint_ai.h"
#include "game/ai/mission/formation.h"
#include "game/ai/mission/target_search_ai.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/guns/rounds.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/modes/campaign/campaign_gameplay_manager.h"
#include "game/modes/training/training_opponents.h"
#include "game/world/sky/sun_moon_controller.h"
#include "support/ai_group.h"
#include "support/airfield.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Mode = ActionManager_AI::AIMODE;

TEST(AiCatalogue, NamesItsUnitsAndOffersOnlyThoseWithSheets) {
  EXPECT_EQ(enumName(AIUnit::US_SB2C), "US_SB2C");
  EXPECT_EQ(Node::parse("NAZI_BF_109E", "").as<AIUnit>(), static_cast<AIUnit>(40));
  // A path need not carry the unit's own name: the P40B uses a P-40C template.
  EXPECT_EQ(AIUnitLib::GetPrefabPath("US_P40B"), "US/prop_P-40C_AI_network");
  EXPECT_EQ(AIUnitLib::GetUnitType("UK_MOSMK4"), "BOMBER");
  EXPECT_EQ(AIUnitLib::GetUnitCountry("ME262A1"), "NAZI");
  EXPECT_FALSE(AIUnitLib::isAvailable(AIUnit::JAPAN_A6M2));

  // Every row has its sheet, the FW 190 A-8 on the A-4's template.
  EXPECT_EQ(AIUnitLib::available().size(), ContentFiles::read("ai_units").entries().size());
  EXPECT_EQ(AIUnitLib::GetPrefabPath("NAZI_FW190_A8"), AIUnitLib::GetPrefabPath("NAZI_FW190_A4"));
  for (const AIUnit unit : AIUnitLib::available()) {
    // Checks the template behind each unit on offer, so a new row in ai_units is covered without a
    // change here.
    const Template proxy = Template::get(AIUnitLib::GetPrefabPath(enumName(unit)));
    EXPECT_TRUE(proxy.root().get<AIManagerNET>()) << proxy.path();
  }
}

TEST(DogfightJobs, BreakOffWhenTooLowOrTooFast) {
  // The cases lie on both sides of each limit. A pitch of -45 breaks off at a height of 900 but
  // not at 1100; at 900 a bank of 120 does and one of 90 does not; in level flight 250 reaches
  // vne_ms and 240 does not. A setAirspeed of 0 does not by itself mean breaking off, as the 240
  // case shows.
  const struct {
    float pitch, bank, height, airspeed;
    bool breaksOff;
    float setAirspeed;
  } cases[] = {
      {-45, 0, 900, 200, true, 0},   {-45, 0, 1100, 200, false, 250}, {0, 120, 900, 100, true, 0},
      {0, 90, 900, 100, false, 250}, {0, 0, 3000, 240, false, 0},     {0, 0, 3000, 250, true, 0},
  };
  DogFight_AI pilot;
  pilot.vne_ms = 250;
  for (const auto& [pitch, bank, height, airspeed, breaksOff, setAirspeed] : cases) {
    DogFight_AI_JobSystem::Slot slot{.toTarget = {0, 0, 900},
                                     .targetVelocity = {0, 0, 100},
                                     .pitch = pitch,
                                     .bank = bank,
                                     .height = height,
                                     .airspeed = airspeed};
    DogFight_AI_JobSystem::RunSim(pilot, slot);
    EXPECT_EQ(slot.breakOff, breaksOff) << pitch << " " << bank << " " << airspeed;
    EXPECT_EQ(slot.setAirspeed, setAirspeed) << pitch << " " << bank << " " << airspeed;
  }
}

TEST(DogfightJobs, SwerveFromAHeadOnCollision) {
  DogFight_AI pilot;
  pilot.vne_ms = 250;
  // The two close at 260 m/s over a distance of 300, so they would meet in a little over a second.
  // The target lies slightly above, and the way out is expected far below it.
  DogFight_AI_JobSystem::Slot slot{.toTarget = {0, 3, 300},
                                   .ownVelocity = {0, 0, 130},
                                   .targetVelocity = {0, 0, -130},
                                   .height = 2000,
                                   .airspeed = 130};
  DogFight_AI_JobSystem::RunSim(pilot, slot);
  EXPECT_LT(slot.toAimPoint.y, -100);
}

TEST(DogfightJobs, SwerveFromAnotherPilotClosingInButNotFromOneFlyingAlongside) {
  DogFight_AI pilot;
  pilot.vne_ms = 250;
  const struct {
    Vec3 neighbourVelocity;  // m/s; its own is 120 straight ahead
    bool swerves;
  } cases[] = {{{0, -10, 120}, true}, {{0, 0, 120}, false}};
  // The neighbour is 10 above and 20 ahead. In the first case it sinks at 10 m/s and would be
  // level in one second; in the second the velocities match and the gap stays as it is. It lies at
  // positive x, so the swerve must go to negative x.
  for (const auto& [velocity, swerves] : cases) {
    DogFight_AI_JobSystem::Slot slot{.toTarget = {0, 0, 900},
                                     .ownVelocity = {0, 0, 120},
                                     .targetVelocity = {0, 0, 100},
                                     .height = 2000,
                                     .airspeed = 120,
                                     .toNeighbour = Vec3(3, 10, 20),
                                     .neighbourVelocity = velocity};
    DogFight_AI_JobSystem::RunSim(pilot, slot);
    EXPECT_EQ(slot.swerving, swerves) << velocity.y;
    if (swerves) {
      EXPECT_LT(slot.toAimPoint.x, 0) << "away from the other";
    }
  }
}

TEST(DogfightJobs, FireAndTurnByRangeAndAim) {
  // An offset of 10 at 500 is about 1 degree, which fires and gives the largest torque here; 88 at
  // 500 is about 10 degrees, which holds fire and gives half of it. An aim point below the nose
  // still pulls at a range of about 201, but not at 900.
  const struct {
    Vec3 steering;
    bool fires;
    float torque;
    bool pulls;
  } cases[] = {
      {{0, 10, 500}, true, 15000, true}, {{0, 88, 500}, false, 7500, true},
      {{0, 40, 100}, false, 0, true},    {{0, -10, 900}, false, 0, false},
      {{0, -20, 200}, false, 0, true},
  };
  DogFight_AI pilot;
  DogFight_AI_JobSystem2::Slot slot;
  for (const auto& [steering, fires, torque, pulls] : cases) {
    pilot.steering = steering;
    // The job takes the distance from the pilot and does not work it out from steering, so the two
    // must be set to agree.
    pilot.targetDist = length(steering);
    DogFight_AI_JobSystem2::RunSim(pilot, slot);
    EXPECT_EQ(slot.fire, fires) << steering.z;
    EXPECT_NEAR(-slot.torque.x, torque, 1) << steering.z;
    EXPECT_EQ(slot.stick.elevator < 0, pulls) << steering.z;
  }
  // Steering still holds the last case, so the zero distance alone must keep the elevator at 0.
  pilot.targetDist = 0;
  DogFight_AI_JobSystem2::RunSim(pilot, slot);
  EXPECT_EQ(slot.stick.elevator, 0);
}

// A pilot keeps his target's body from frame to frame, but leads by the aircraft of an aim spot.
TEST(DogfightJobs, TheKeptTargetBodyFollowsARenameToOrFromTheAimSpot) {
  for (const auto& [before, after] : {std::pair{"AimSpot", "Gunner"}, {"Gunner", "AimSpot"}}) {
    Object& aircraft = Scene::create("Aircraft");
    const Body& hull = aircraft.add<Body>();
    Object& target = aircraft.addChild(before);
    const Body& turret = target.add<Body>();
    const auto ledBy = [&](std::string_view name) { return name == "AimSpot" ? &hull : &turret; };
    // One slot serves both calls, since it carries what the first one kept; a fresh slot could not
    // show a stale body after the rename.
    DogFight_AI_JobSystem::Slot slot;
    EXPECT_EQ(DogFight_AI_JobSystem::targetBodyOf(target, slot), ledBy(before));
    target.setName(after);
    EXPECT_EQ(DogFight_AI_JobSystem::targetBodyOf(target, slot), ledBy(after)) << after;
  }
}

class AiGroup : public testing::Test {
 protected:
  AiGroup() { openAirfield(); }

  // Adds a group of I-16s with three waypoints, the first a PATROL. A test changes the returned
  // spawner before time runs, so that the change holds from the first spawn.
  static AIGroupSpawnNET& patrol(int quantity) {
    return addAiGroup("Red", AIUnit::SOVIET_I_16, quantity, {0, 2000, 0}, 0,
                      {{{0, 0, 9000}, WP_ACTION::PATROL}, {{9000, 0, 9000}}, {{9000, 0, 0}}});
  }
  static std::size_t proxies() { return Scene::all<AIManagerNET>().size(); }
};

TEST_F(AiGroup, ASlowWaveIsNotDoubledAndALostOneComesAgain) {
  Scene::create("Clock").add<SunMoonController>().setEnabled(false);
  patrol(1).firstSpawnDelay = 25;  // the first check finds a proxy without its actor
  Scene::runFor(59);
  ASSERT_EQ(proxies(), 1u);

  // Only the actor is destroyed; the proxy has to go by itself before a new wave brings the count
  // back to 1.
  Scene::first<AIManagerNET>()->actor->destroy();
  EXPECT_TRUE(runUntil([] { return proxies() == 0; }, 3));
  EXPECT_TRUE(runUntil([] { return proxies() == 1; }, 60));
}

TEST_F(AiGroup, StaysAwayOutOfHoursOrWithoutForces) {
  Scene::create("Clock").add<SunMoonController>().setEnabled(false);
  auto& war = Scene::create("War").add<CampaignGameplayManager>();
  war.setEnabled(false);
  patrol(1).operatingTime = AIGroupSpawnNET::OperatingTime::NIGHT;
  Scene::first<AIGroupSpawnNET>()->campaignGameplayManager = war;
  Scene::runFor(10);
  // One condition is missing each time: at 19 there are no forces, and at 18 there is an aircraft
  // but the hour is wrong. At 1 both hold and the group comes.
  Scene::first<SunMoonController>()->hour = 19;
  Scene::runFor(30);
  EXPECT_EQ(proxies(), 0u);

  war.allies_air_count = 1;
  Scene::first<SunMoonController>()->hour = 18;
  Scene::runFor(30);
  EXPECT_EQ(proxies(), 0u);
  Scene::first<SunMoonController>()->hour = 1;
  Scene::runFor(30);
  EXPECT_EQ(proxies(), 1u);
}

TEST_F(AiGroup, TheFirstWingmanTakesOverFromALostLeader) {
  patrol(3);
  Scene::runFor(18);
  const auto brains = Scene::all<ActionManager_AI>();
  ASSERT_EQ(brains.size(), 3u);
  EXPECT_EQ(brains[0]->currentMode, Mode::WAYPOINT);
  EXPECT_EQ(brains[1]->currentMode, Mode::FORMATION);

  brains[0]->simDamage->TotalDamage();
  Scene::runFor(2);
  EXPECT_EQ(brains[1]->currentMode, Mode::WAYPOINT);
  // The third fighter's place in the formation must now hang under the new leader's object.
  EXPECT_TRUE(brains[2]->tFormationPosition->isAtOrBelow(brains[1]->object()));
}

TEST_F(AiGroup, AFighterWithEmptyGunsTurnsForHome) {
  patrol(1);
  Scene::runFor(24);
  const auto brain = Scene::first<ActionManager_AI>();
  for (const auto guns : brain->aircraftRoot().allBelow<MultipleGunShootManager>()) guns->count = 0;
  Scene::runFor(5);
  EXPECT_EQ(brain->currentMode, Mode::RTB);
  // Index 2 is the last of the patrol's three waypoints, counting from 0.
  EXPECT_EQ(brain->wayPointIndex, 2);
}

// A fighter works its least height out from its skill each time it goes into an attack; a cap
// that its spawner gave it holds through each of them, from the moment the fighter is built, and
// without one the skill alone decides.
TEST_F(AiGroup, ACapFromTheSpawnerHoldsAtEveryAttack) {
  constexpr float kCap = 300;
  Object& capped = patrol(1).object();
  addAiGroup("Red", AIUnit::SOVIET_I_16, 1, {3000, 2000, 0}, 0,
             {{{0, 0, 9000}, WP_ACTION::PATROL}, {{-9000, 0, 9000}}});
  // Out of step with the building, so that its look round once a second comes half a second after.
  Scene::runFor(0.5f);
  capped.add<TrainingOpponents>().leastHeight = kCap;
  const auto attack = [&](const ActionManager_AI& brain) {
    // As its target search does once it has found someone.
    brain.targetSearchAI->object().setActive(true);
    const Ref<DogFight_AI> pilot = brain.targetSearchAI->dogfightAI;
    pilot->object().setActive(true);
    EXPECT_TRUE(pilot->object().active());
    return pilot;
  };

  const auto built = [] { return Scene::all<ActionManager_AI>(); };
  ASSERT_TRUE(runUntil([&] { return built().size() == 2; }, 15));
  for (const auto& brain : built()) {
    if (!brain->object().isAtOrBelow(capped)) continue;
    const Ref<DogFight_AI> pilot = attack(*brain);
    EXPECT_EQ(pilot->minimumAGL, kCap) << "in an attack begun as it was built";
    pilot->object().setActive(false);
  }

  Scene::runFor(11);
  const auto brains = built();
  ASSERT_NE(brains[0]->object().isAtOrBelow(capped), brains[1]->object().isAtOrBelow(capped));
  for (int round = 0; round < 2; ++round) {
    for (const auto& brain : brains) {
      const Ref<DogFight_AI> pilot = attack(*brain);
      // A skill of 0.8 gives 5500 - 4000 = 1500. Even a skill of 1 gives 500, still above the cap
      // of 300, so the two outcomes cannot be confused.
      const float fromSkill = 5500 - 5000 * pilot->skillFactor;
      ASSERT_GT(fromSkill, kCap);
      const bool hasCap = brain->object().isAtOrBelow(capped);
      EXPECT_EQ(pilot->minimumAGL, hasCap ? kCap : fromSkill)
          << (hasCap ? "with" : "without") << " a cap, attack " << round;
      pilot->object().setActive(false);
      // Raises the height from skill by 500, so the second round would catch a height kept from
      // the first.
      pilot->skillFactor -= 0.1f;
    }
    Scene::runFor(2);
  }
}

TEST_F(AiGroup, AFighterIsBuiltWithWhatItsRoundsStrikeWithAlreadyMade) {
  // Made at the first strike, an effect's file and its sounds would stall that frame.
  const std::array effects{"effects/impact_metal", "effects/impact_ground", "effects/impact_water"};
  for (const char* effect : effects) ASSERT_FALSE(Library<Object>::made(effect)) << effect;
  patrol(1);
  ASSERT_TRUE(runUntil([] { return !Scene::all<ActionManager_AI>().empty(); }, 15));
  // A round fired by now could have made the effects by striking something.
  ASSERT_TRUE(Scene::all<Round>().empty()) << "it has fired";
  for (const char* effect : effects) EXPECT_TRUE(Library<Object>::made(effect)) << effect;
}

TEST_F(AiGroup, TheFollowerLinesUpWithANearWaypointAndTurnsRightForOneBehind) {
  // Near the waypoint the expected heading lies part of the way from bearing to facing. At 700
  // that is 0.3 of it: 40 + 0.3 * 50 = 55, and 10 - 0.3 * 20 = 4. At 3000 it is the bearing alone,
  // except that -150 becomes 150, a turn to the right. In the last case, halfway from 150 to -90
  // is 30.
  const struct {
    float bearing, range, facing, heading;
  } cases[] = {{40, 3000, 90, 40},
               {40, 700, 90, 55},
               {10, 700, 350, 4},
               {-130, 3000, 0, -130},
               {-150, 3000, 0, 150},
               // Far behind on the left and near: still the turn to the right, toward its facing.
               {-150, 500, 270, 30}};
  Object& waypoint = patrol(1).wayPoints.front()->object();
  waypoint.get<Collider>()->setEnabled(false);
  Scene::runFor(13);
  const auto follower = Scene::first<FollowWaypoint_AI>();
  for (const auto& [bearing, range, facing, heading] : cases) {
    waypoint.setPose(follower->tAirplane->position() + fromEuler(0, bearing, 0) * kForward * range,
                     fromEuler(0, facing, 0));
    Scene::runFor(2 * Clock::kFrame);
    // deltaAngle treats -130 and 230 as equal. The margin of 1 degree leaves room for the
    // aircraft's own flight during the two frames.
    EXPECT_NEAR(deltaAngle(follower->autoPilot->setHeadingVector.y, heading), 0, 1) << bearing;
  }
}

}  // namespace
}  // namespace skyrend
