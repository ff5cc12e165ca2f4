/*
 * Flies and walks the computer's units in a running scene over an airfield and checks what comes
 * of it, not single calls. The fixture opens the airfield first; a test then spawns units from
 * templates or inline YAML, advances the scene with runFor or runUntil, and reads the outcome from
 * their components. runUntil tells whether its condition came true within its time limit, so some
 * tests expect false from it to show that a state lasts. Tests of a single manoeuvre remove the
 * fighter's own brain first, so that nothing else steers against the one they add.
 */
#include "builders/aircraft/aircraft_sheet.h"
#include "engine/physics/physics.h"
#include "game/ai/manoeuvre/aerobatics.h"
#include "game/ai/manoeuvre/ai_plane.h"
#include "game/ai/manoeuvre/attack.h"
#include "game/ai/mission/follow_waypoint_ai.h"
#include "game/ai/pilot_aids.h"
#include "game/ai/simple/ai_fixed_wing_aircraft.h"
#include "game/ai/simple/ai_pilot_dog_fight.h"
#include "game/ai/spawning/bosses.h"
#include "game/ai/surface/ai_downed_pilot.h"
#include "game/ai/surface/ai_soldier.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/rockets/sim_heat_seek_missile.h"
#include "game/combat/sights/ai_bombardier.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/stores/weapon_hanger.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/flight/systems/sim_landing_gear.h"
#include "game/modes/transport/sim_transportable.h"
#include "game/net/spawn/auto_scene_spawn.h"
#include "services/realtime/realtime.h"
#include "support/airfield.h"
#include "support/test.h"

namespace skyrend {
namespace {

class OverTheAirfield : public testing::Test {
 protected:
  OverTheAirfield() { openAirfield(); }

  static Object& spawn(const std::string& path, Vec3 place, float heading = 0) {
    return Template::get(path).instantiate(place, fromEuler(0, heading, 0));
  }
  /// A fighter under way on its autopilot, for the test to give a pilot.
  static Object& spawnWithoutBrain(Vec3 place) {
    Object& fighter = spawn("GERMAN/prop_BF109E_AI_actor", place);
    fighter.findChild("Brain")->destroy();
    // By the time a caller gets the fighter it has flown on from the place it was given, so tests
    // compare with its current position.
    Scene::runFor(2);
    return fighter;
  }
};

using AiTrial = OverTheAirfield;

// Tells whether an aircraft has recovered. Angles alone would also pass one that is level for a
// moment as it falls, hence the check against the stall speed.
bool isUpright(const SimAircraft& aircraft) {
  return std::abs(aircraft.bankAngle) < 5 && std::abs(aircraft.pitchAngle) < 12 &&
         aircraft.fwdAirspeed > aircraft.stallSpeed;
}

TEST_F(AiTrial, TheLoneFighterTakesOffPatrolsAndShootsDownAnIntruder) {
  spawnYaml(R"(
position: [0, 3, 0]
AutoSceneSpawn: {unit: ai/LoneFighterScramble, delaySpawn: 0, wayPoints: [A, B]}
children: [{name: A, position: [0, 900, 7000]}, {name: B, position: [5000, 900, 3000]}])");
  // Gives the spawner time to bring the fighter in, as the lookups below need it in the scene.
  Scene::runFor(5);
  const auto wits = Scene::first<AIPlane>();
  const auto aircraft = Scene::first<SimAircraft>();
  // An ASSERT, as the rest of the test means nothing unless the fighter has taken off and started
  // on its route.
  ASSERT_TRUE(runUntil([&] { return wits->aiMode == AIPlane::AIMode::Enrouting; }, 120));
  EXPECT_FALSE(Scene::first<SimLandingGear>()->gearDown);
  const auto nears = [&](const char* point) {
    return runUntil(
        [goal = Scene::find(point), aircraft] {
          return distance(aircraft->object().position(), goal->position()) < 1500;
        },
        200);
  };
  EXPECT_TRUE(nears("A"));
  EXPECT_TRUE(nears("B"));

  // The Ref reads as null once the intruder is destroyed, which is how the test learns that it was
  // shot down.
  const Ref<Object> intruder =
      spawn("ai/GuideAircraft", aircraft->object().position() + Vec3(1500, 100, 0));
  EXPECT_TRUE(runUntil([&] { return !intruder; }, 240));
  // With its target gone the fighter must go back to its route, not stay in its attack.
  EXPECT_TRUE(runUntil([&] { return wits->aiMode == AIPlane::AIMode::Enrouting; }, 20));
}

// Its speed wanders as it patrols, but it never closes the throttle near the stall, where a long
// climb to a patrol above it is flown.
TEST_F(AiTrial, TheLoneFighterClimbsToAPatrolAboveItAndFliesItsRoute) {
  Object& fighter = spawn("ai/LoneFighter", {0, 600, 0});
  const std::vector<Ref<Object>> route = {spawnYaml("position: [0, 1500, 2500]"),
                                          spawnYaml("position: [-3000, 1500, 0]")};
  fighter.broadcast("SetActionWaypoint", route);
  const auto aircraft = Scene::first<SimAircraft>();
  float nearestToTheLast = std::numeric_limits<float>::max();
  // The condition never holds, so this runs for the whole time and serves to sample the distance
  // at each step. The closest approach is what counts, since the fighter may have flown past the
  // point by the end.
  runUntil(
      [&] {
        nearestToTheLast = std::min(nearestToTheLast,
                                    distance(aircraft->object().position(), route[1]->position()));
        return false;
      },
      150);
  EXPECT_LT(nearestToTheLast, 1000);
}

TEST_F(AiTrial, TheLoneFighterLetsGoOfATargetThatLeadsItIntoTheGround) {
  spawn("ai/LoneFighter", {0, 900, 0});
  // The bait is a bare trigger sphere 5 above the ground, 2500 ahead of a fighter at 900. Chasing
  // it means a dive of about 20 degrees (895 down over 2500) that ends in the ground.
  spawnYaml("{position: [0, 5, 2500], layer: 13, tag: Aircraft, SphereCollider: {trigger: true}}");
  const auto wits = Scene::first<AIPlane>();
  const auto aircraft = Scene::first<SimAircraft>();
  EXPECT_TRUE(runUntil([&] { return wits->aiMode == AIPlane::AIMode::Climb; }, 60));
  // The mode alone only shows the intention; the aircraft must really be going up soon after.
  EXPECT_TRUE(runUntil([&] { return aircraft->verticalSpeed > 0; }, 10));
}

TEST_F(AiTrial, ADefenceSuitsTheHeightAndARefusedLoopChangesNothing) {
  Object& fighter = spawnWithoutBrain({0, 3000, 0});
  const auto autopilot = fighter.getBelow<SimPlaneAutoPilot>();
  // Loop stands in the low and high lists and Dive only in the middle one, so a dive from 3000
  // shows that the middle list was used.
  Object& defence = spawnYaml(R"(
ActionDefense: {lowALT_actions: [Loop], midALT_actions: [Dive], highALT_actions: [Loop]}
children:
  - {name: Dive, active: false, ActionDive: {dive_delta_ALT: 1300, minTimer: 50, maxTimer: 60, reportCompleted: true}}
  - {name: Loop, active: false, ActionLoop: {reportComplete: true}})",
                              &fighter);
  EXPECT_TRUE(runUntil([&] { return !defence.activeSelf(); }, 90));
  // The dive takes off its dive_delta_ALT: 3000 - 1300 = 1700.
  EXPECT_NEAR(autopilot->aircraftASL, 1700, 50);

  const float height = autopilot->setASL;
  defence.setActive(true);
  // No frame runs after setActive, so the refusal has to take effect within that call: the defence
  // is already off again, and the height set on the autopilot is untouched.
  EXPECT_FALSE(defence.activeSelf());
  EXPECT_EQ(autopilot->setASL, height);
}

TEST_F(AiTrial, ALoopEndsAtTheVerticalAndAHalfLoopWhenTheNoseIsDownAgain) {
  for (const bool half : {false, true}) {
    // The fighter of the first turn is still flying during the second, so the two start 5000
    // apart.
    Object& fighter = spawnWithoutBrain({half ? 5000.f : 0.f, 2000, 0});
    const auto aircraft = fighter.getBelow<SimAircraft>();
    // Doubled braces come out of fmt::format as single ones, and the bool is written as true or
    // false, which YAML reads back as a bool.
    Object& loop =
        spawnYaml(fmt::format("ActionLoop: {{minSpeed: 90, halfLoop: {}}}", half), &fighter);
    ASSERT_TRUE(runUntil([&] { return !loop.activeSelf(); }, 40))
        << half << " " << aircraft->pitchAngle;
    EXPECT_GT(aircraft->altitude, 2100) << half;
    // The full setting stops with the nose near the vertical, at about 85 degrees. The half loop
    // goes on over the top and stops at about 15.
    EXPECT_NEAR(aircraft->pitchAngle, half ? 15 : 85, 6) << half;
    // The loop leaves the aircraft in a steep or inverted attitude, and the autopilot has to bring
    // it level by itself.
    EXPECT_TRUE(runUntil([&] { return isUpright(*aircraft); }, 60)) << half;
  }
}

TEST_F(AiTrial, ABarrelRollLeadsItsControllerThroughAPullARollAndALevelOff) {
  Object& fighter = spawnWithoutBrain({0, 2000, 0});
  const auto aircraft = fighter.getBelow<SimAircraft>();
  // It goes in fast, as the manoeuvre is flown with the throttle closed.
  const float fast = 0.9f * AircraftSheet::of("NAZI_BF_109E").performance.topSpeed * kKmhToMps;
  // The sheet gives the top speed in km/h while the body moves in m/s, hence the factor.
  fighter.get<Body>()->velocity = fighter.forward() * fast;
  // The order of pilotActions fixes the indices checked below: Pull is 0, Left 1, Right 2 and
  // Level 3.
  Object& roll = spawnYaml(R"(
ActionBarrelRoll: {minSpeed: 90, ac: .}
ActionController: {pilotActions: [Pull, Left, Right, Level]}
children:
  - {name: Pull, active: false, ActionLoop: {minSpeed: 90}}
  - {name: Left, active: false, ActionRoll: {bankAngle: 120, timeMin: 4, timeMax: 4}}
  - {name: Right, active: false, ActionRoll: {bankAngle: -120, timeMin: 4, timeMax: 4}}
  - {name: Level, active: false, ActionLevel: })",
                           &fighter);
  const auto controller = roll.get<ActionController>();
  ASSERT_TRUE(runUntil([&] { return std::abs(aircraft->bankAngle) > 90; }, 15));
  EXPECT_GT(aircraft->pitchAngle, 30);
  // Either direction is accepted, but the index must match the bank: a positive bank belongs to
  // Left and a negative one to Right.
  EXPECT_EQ(controller->brainActionIndex, aircraft->bankAngle > 0 ? 1 : 2);
  ASSERT_TRUE(runUntil([&] { return controller->brainActionIndex == 3; }, 10));
  // Once the level-off has begun the whole roll must switch itself off soon, which hands the
  // aircraft back to its autopilot for the recovery checked next.
  EXPECT_TRUE(runUntil([&] { return !roll.activeSelf(); }, 1.5f));
  EXPECT_TRUE(runUntil([&] { return isUpright(*aircraft); }, 30));
}

TEST_F(OverTheAirfield, AFighterThatRunsOutOfSpeedDropsItsNose) {
  Object& fighter = spawnWithoutBrain({0, 2000, 0});
  // A negative x angle points the nose up, so it stands 70 degrees nose-high and well rolled over,
  // drifting upwards at only 10.
  fighter.setEuler({-70, 0, 140});
  fighter.get<Body>()->velocity = kUp * 10.f;
  // The nose has to fall first, within 4, and only then is there a long allowance to regain speed
  // and level out.
  EXPECT_TRUE(runUntil([&] { return fighter.forward().y < 0; }, 4));
  EXPECT_TRUE(runUntil([&] { return isUpright(*fighter.getBelow<SimAircraft>()); }, 90));
}

TEST_F(AiTrial, AFollowerCatchesUpWithItsLeaderAndStaysThere) {
  Object& leader = spawnWithoutBrain({600, 2200, 1500});
  leader.getBelow<SimPlaneAutoPilot>()->setAirSpeed = 90;
  Object& fighter = spawnWithoutBrain({0, 2000, 0});
  const auto autopilot = fighter.getBelow<SimPlaneAutoPilot>();
  Object& pilot = fighter.addChild("Pilot");
  // The object stays inactive while the follower's references are filled in, so that the component
  // doesn't start work with them unset. Activate it last.
  pilot.setActive(false);
  auto& follower = pilot.add<FollowFlight_AI>();
  follower.autoPilot = autopilot;
  // The follower steers with the same gains as the autopilot it works through.
  follower.rollGainFactor = autopilot->gainRoll;
  follower.headingGainFactor = autopilot->gainHeading;
  follower.tAirplane = fighter;
  follower.tTarget = leader;
  follower.targetRigid = leader.get<Body>();
  pilot.setActive(true);
  ASSERT_TRUE(runUntil([&] { return distance(fighter.position(), leader.position()) < 300; }, 120));
  // Expects false: for 30 the gap must not exceed 400. The limit is wider than the 300 that
  // counted as caught up, so a little surging behind the leader is allowed.
  EXPECT_FALSE(runUntil([&] { return follower.targetDist > 400; }, 30));
}

TEST_F(AiTrial, TheLoneFighterLaunchesOneHeatSeekerAtATime) {
  // The template's root isn't the part that flies; the object with the Body is, and the rails have
  // to be attached to that one.
  Object& fighter = spawn("ai/LoneFighter", {0, 1500, 0}).getBelow<Body>()->object();
  Object& rails = spawnYaml(R"(
ActionFireMissile: {weaponPods: [Left, Right]}
children:
  - {name: Left, position: [-3, -1.5, 0], WeaponHanger: {ordnance_template: weapons/stores/heat_seeker, mySide: 2}}
  - {name: Right, position: [3, -1.5, 0], WeaponHanger: {ordnance_template: weapons/stores/heat_seeker, mySide: 2}})",
                            &fighter);
  for (const auto pylon : rails.allBelow<WeaponHanger>()) {
    pylon->playerRigid = fighter.get<Body>();
    pylon->attachGO = rails;
  }
  const auto attack = fighter.getBelow<ActionTrackTarget>(Search::All);
  rails.get<ActionFireMissile>()->actionTrackTarget = attack;
  const Ref<Object> intruder = spawn("ai/GuideAircraft", {0, 1500, 2500});
  // Holds the intruder at the fighter's own height, straight ahead of it.
  intruder->get<AI_FixedWing_Aircraft>()->targetASL = 1500;

  // Counts only missiles whose engine is burning, so one that still waits on its rail isn't taken
  // for a launch.
  const auto launched = [] {
    return std::ranges::count_if(Scene::all<SimHeatSeekMissile>(),
                                 [](auto missile) { return missile->rockEngineOn; });
  };
  ASSERT_TRUE(runUntil([&] { return launched() > 0; }, 30));
  // Long enough for a second launch to show if the other rail didn't wait for the first missile to
  // finish.
  Scene::runFor(2.5f);
  EXPECT_EQ(launched(), 1);
  EXPECT_TRUE(runUntil([&] { return !intruder; }, 20));
  // The distance the attack last tracked. If the fighter had closed in before the intruder was
  // lost, the hit would say nothing about the missile.
  EXPECT_GT(attack->targetDist, 1000) << "that was the guns";
}

TEST_F(OverTheAirfield, FittingsShowTheChosenWeaponsAndKeepASpotASecondAhead) {
  Object& fighter = spawnWithoutBrain({0, 2000, 0});
  Object& fittings = spawnYaml(R"(
WeaponManager_AI: {weaponManagers: [Guns, Bombs]}
children:
  - {name: Guns, active: false, WeaponsManager: }
  - {name: Bombs, active: false, WeaponsManager: })",
                               &fighter);
  // Two managers make 0 and 1 the valid indices. -1 and 2 fall outside, and the 2 comes last to
  // show that it leaves the choice of Bombs standing.
  for (const int index : {-1, 1, 2}) fittings.send("SetAIWeapon", index);
  EXPECT_FALSE(fittings.findChild("Guns")->activeSelf());
  EXPECT_TRUE(fittings.findChild("Bombs")->activeSelf());

  Object& spot = fighter.addChild("AimSpot");
  spot.add<AimSpotScript>().simAircraft = fighter.getBelow<SimAircraft>();
  Scene::runFor(0.1f);
  // Copied now, because the spot is a child of the fighter and moves on with it. A second later
  // the fighter itself should be within 5 of this point.
  const Vec3 foreseen = spot.position();
  Scene::runFor(1);
  EXPECT_TRUE(isNear(fighter.position(), foreseen, 5));
}

TEST_F(OverTheAirfield, AGroupIsAwakeOnlyWhileThePlayerIsNear) {
  const Ref<Object> flak = spawnYaml(R"(
position: [0, 500, 1000]
SphereCollider: {trigger: true, radius: 600}
AI_Group_Manager:
children: [{name: Flak}])")
                               .findChild("Flak");
  // A computer's fighter starts 707 from the middle of the sphere and flies towards it, yet the
  // group must stay asleep.
  spawnWithoutBrain({0, 600, 300});
  EXPECT_FALSE(flak->activeSelf());
  // The player starts 1000 from the middle, 400 outside the radius of 600, and flies in by
  // himself.
  spawnAircraft("NAZI_BF_109E", {0, 500, 0});
  EXPECT_TRUE(runUntil([&] { return flak->activeSelf(); }, 8));
  // The group must stay awake for the next 6 as the player crosses the sphere, and go back to
  // sleep once he has left it behind.
  EXPECT_FALSE(runUntil([&] { return !flak->activeSelf(); }, 6));
  EXPECT_TRUE(runUntil([&] { return !flak->activeSelf(); }, 15));
}

TEST_F(AiTrial, TheSpotterLeadsToTheMissionsNextGroupOfTargets) {
  Object& mission = spawnYaml(R"(
Mission8: {AI_BirdDog: Spotter, AI_WP_Group_1: A, AI_WP_Group_2: B, AI_WP_Group_3: C}
children:
  - {name: A}
  - {name: B, position: [3000, 800, 2000]}
  - {name: C}
  - {include: ai/GuideAircraft, name: Spotter, position: [0, 800, 0]})");
  Scene::runFor(1);
  // The group is counted from 1, so 2 has to lead to B.
  mission.send("WaypointFinish", 2);
  const Object& spotter = mission.getBelow<AI_FixedWing_Aircraft>()->object();
  const Vec3 goal = mission.findChild("B")->position();
  // The spotter starts about 3600 from B, while A and C stay at the mission's own place, so only a
  // flight to the right group can pass.
  EXPECT_TRUE(runUntil([&] { return distance(spotter.position(), goal) < 300; }, 90));
}

TEST_F(AiTrial, ABossesInterceptorChasesAnIntruderAndFiresAtIt) {
  spawnYaml(R"(
position: [0, 1200, 0]
AI_Boss: {units: [ai/Interceptor], spawnSpots: [.], tHome: ., maxNumberOfInstances: 1, trackPlayerDistance: false})");
  Scene::runFor(6);
  const auto pilot = Scene::first<AI_PilotDogFight>();
  ASSERT_TRUE(pilot && pilot->myHome);
  const Ref<Object> intruder = spawn("ai/GuideAircraft", {1200, 1050, 1500});
  EXPECT_TRUE(runUntil(
      [&] { return !intruder || intruder->get<SimDamagablePart>()->health_percent < 100; }, 200));
  // With maxNumberOfInstances at 1 the boss must not have sent another interceptor in the
  // meantime.
  EXPECT_EQ(Scene::all<AI_PilotDogFight>().size(), 1u);
}

TEST_F(AiTrial, TheGuideFliesFromPointToPoint) {
  // The two points name each other as next, which makes the route a ring. Second starts inactive,
  // so the guide also has to be led on to a point that is asleep at first.
  spawnYaml(R"(
children:
  - {include: ai/RoutePoint, name: First, position: [2500, 900, 3000], AI_Waypoint: {nextWP: Second}}
  - {include: ai/RoutePoint, name: Second, active: false, position: [-1000, 600, 5000], AI_Waypoint: {nextWP: First}})");
  const auto guide = spawn("ai/GuideAircraft", {0, 600, 0}).get<AI_FixedWing_Aircraft>();
  guide->tTarget = Scene::find("First");
  EXPECT_TRUE(runUntil([&] { return guide->tTarget->name() == "Second"; }, 90));
  EXPECT_TRUE(runUntil([&] { return guide->tTarget->name() == "First"; }, 90));
}

TEST_F(AiTrial, TheSimpleLevelBomberStraddlesItsTarget) {
  spawnYaml("{layer: 13, tag: USASmoke, SphereCollider: {trigger: true}}");
  spawn("ai/LevelBomber", {0, 800, -7000});
  // The closest that any bomb has come to the target at the origin, kept from step to step because
  // a bomb that has gone off need not be in the scene any more. The bomber flies at 800, so a miss
  // under 120 can only come from a bomb that has fallen.
  float miss = kInfinity;
  const auto landsNear = [&] {
    for (const auto bomb : Scene::all<SimBomb>())
      miss = std::min(miss, length(bomb->object().position()));
    return miss < 120;
  };
  EXPECT_TRUE(runUntil(landsNear, 400)) << miss;
}

TEST_F(AiTrial, TheBombardierLetsGoAtTheBombsRange) {
  Object& bomber = spawn("GERMAN/prop_HE111_AI_actor", {0, 1000, 0});
  bomber.findChild("Brain")->destroy();
  spawnYaml("{tag: MainTarget, position: [-30, 0, 3000]}");
  auto& bombardier = bomber.add<AI_Bombardier>();
  bombardier.acf = bomber.getBelow<SimAircraft>();
  bombardier.bombRack = bomber.findChild("Loadout0");
  // With no carpet to spread, the release point should be that of a single bomb.
  bombardier.carpetRadius = 0;
  ASSERT_TRUE(runUntil([&] { return bombardier.dropNow; }, 40));
  // The time to fall 1000 without drag, about 14.3 s at 9.81 m/s². The bomb keeps the bomber's
  // speed, so at 100 m/s it would have to go some 1430 before the target.
  const float fall = std::sqrt(2 * 1000 / kGravity);
  EXPECT_NEAR(bombardier.targetDist2D, bomber.get<Body>()->speed() * fall, 60);
}

TEST_F(OverTheAirfield, AGunnerLeadsTheNearestTargetWithinHisGunsLimits) {
  const auto gunner = spawnYaml(R"(
AIGunner: {tGun: Gun, targetLayer: [15], min_pitch_angle: -30, max_pitch_angle: 5, isFirable: false}
children: [{name: Gun}])")
                          .get<AIGunner>();
  // Makes a target that hangs where it's put, as its body ignores gravity, and that moves only if
  // it's given a velocity.
  const auto target = [](const char* place) -> Object& {
    return spawnYaml(fmt::format(
        "{{position: {}, layer: 15, SphereCollider: , Body: {{useGravity: false}}}}", place));
  };
  target("[0, 50, -900]");
  // About 768 away against 901 for the one behind, so this is the nearest. It stands some 51
  // degrees up, beyond what the gun can reach, and the gun must stop at its limit of -30, upwards
  // being negative.
  Object& near = target("[0, 600, 480]");
  Scene::runFor(3.5f);
  EXPECT_EQ(gunner->myTarget, near);
  EXPECT_NEAR(signedAngle(gunner->tGun->localEuler().x), -30, 0.1f);

  near.setPosition({-40, 5, 960});
  near.get<Body>()->velocity = {200, 0, 0};
  Scene::runFor(0.2f);
  // In 0.2 at 200 the target has crossed from x = -40 to 0, with 960 ahead. The expected aim is at
  // x = 400, two more seconds of its flight, which is a yaw of about 22.6 degrees.
  EXPECT_NEAR(gunner->tGun->localEuler().y, atan2Deg(400, 960), 1);
}

TEST_F(OverTheAirfield, AConvoyGathersWay) {
  const auto freighter = spawn("ai/Convoy", {0, 20, 0}, 90).getBelow<Body>();
  Scene::runFor(8);
  // Heading 90 faces along +x, so the speed must show there and nowhere else.
  EXPECT_TRUE(isNear(freighter->velocity, {7, 0, 0}, 0.1f));
}

/// A helicopter that stands still.
Object& parkTransport(Vec3 place) {
  // The body is kinematic, so it stays in the air wherever a test puts it. One child serves as
  // both seat and deploy spot, so passengers come out where they sat.
  Object& transport = spawnYaml(R"(
layer: 13
Body: {kinematic: true, mass: 3000}
SphereCollider: {trigger: true, radius: 4}
SimTransportable: {aircraft_rig: ., seats: [Seat], deploySpots: [Seat]}
children: [{name: Seat}])");
  transport.setPosition(place);
  return transport;
}

TEST_F(OverTheAirfield, ADownedPilotWavesRunsToHisRescuerAndEarnsHimACredit) {
  using enum AI_Downed_Pilot::ActionPhase;
  const auto pilot = spawn("AI_US_downed_pilot_network", {0, 1, 0}).get<AI_Downed_Pilot>();
  spawn("ai/AlliedFlak", {-100, 1, 0});
  Object& rescuer = parkTransport({300, 150, 0});
  Scene::runFor(6);
  EXPECT_EQ(pilot->currentActionPhase, A_WaitForRescue);
  // Only the height changes, from 150 to 90, and that alone must turn waiting into waving.
  rescuer.setPosition({300, 90, 0});
  Scene::runFor(8);
  EXPECT_EQ(pilot->currentActionPhase, B_WaveForRescue);
  EXPECT_TRUE(pilot->go_B_WaveForRescue->active());
  rescuer.setPosition({30, 1, 0});
  ASSERT_TRUE(runUntil([&] { return pilot->currentActionPhase == D_OnBoard; }, 15));

  rescuer.setPosition({500, 1, 0});
  // With its collider off the transport can't take the pilot in again as soon as he is set down.
  // This has to come before the release.
  rescuer.get<Collider>()->setEnabled(false);
  rescuer.send("ReleasePassengers");
  Scene::runFor(6);
  EXPECT_EQ(GlobalGameSession::my_Rescue, 1);
  // He was let out at a height of 1 and must end up on the ground at the place of release, not
  // where he was picked up.
  EXPECT_TRUE(isNear(pilot->object().position(), {500, 0, 0}, 0.3f));
}

TEST_F(OverTheAirfield, ASoldierRunsToATransportAndWalksOffWhenDeployed) {
  Object& soldier = spawn("ai/AlliedSoldier", {0, 1, 0});
  Object& transport = parkTransport({20, 1, 20});
  const auto gap = [&] { return distance(soldier.position(), transport.position()); };
  EXPECT_TRUE(runUntil([&] { return gap() < 3; }, 20));

  // The test sends the two messages of a ride itself: disable for boarding, then enable with the
  // transport he leaves.
  soldier.send("disable");
  soldier.send("enable", transport);
  Scene::runFor(13);
  EXPECT_NEAR(gap(), 18, 3.5f);
  EXPECT_NEAR(soldier.position().y, 0, 0.1f);
  // By now he has walked his 18 or so and must stand still.
  EXPECT_EQ(soldier.get<SimpleCharacterMotor>()->moveDirection.z, 0);
}

TEST_F(OverTheAirfield, TheRoomsBossReplacesItsUnitsUntilNoneAreLeft) {
  Global::playerSide = kAllies;
  spawnYaml(R"(
AI_Multiplayer_Boss_Controller:
  {units: [AI_US_downed_pilot_network], spawnSpots: [.], maxCurrentCount: 2, maxAvailable: 3})");
  // Two at most at a time and three in all: the first round shows 2, their loss leaves 1 to send,
  // and after that none come.
  for (const std::size_t alive : {2u, 1u, 0u}) {
    Scene::runFor(3);
    EXPECT_EQ(Scene::allTagged("DownedPilot").size(), alive);
    for (const Ref<Object> unit : Scene::allTagged("DownedPilot")) unit->destroy();
  }
}

}  // namespace
}  // namespace skyrend
