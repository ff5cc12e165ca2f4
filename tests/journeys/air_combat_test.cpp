/*
 * Plays air battles from end to end and checks both what the pilot sees and what the game records.
 * Each test sets up a Battle first, because Battle::player() and the scene queries depend on it,
 * then places opponents and waits in simulated play for an outcome. A condition given to waitUntil
 * is evaluated again and again, so several of them steer the aircraft or the turret as well as
 * test for the result. Ref handles turn false once their object is destroyed, and the tests use
 * that to notice wrecks and pilots that are gone.
 */
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/aiming.h"
#include "game/combat/crew/ejection_pilot_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_plane_damage.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/rockets/sim_heat_seek_missile.h"
#include "game/combat/rockets/sim_heat_seek_tone.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/combat/wrecks/ruined_script.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/sea_level.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "support/battle.h"
#include "support/targets.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {

namespace {

/// Level with the player: `offset` is to the right, up and ahead.
Object& launchNearPlayer(std::string_view code, Vec3 offset, float turn, float speed) {
  const Object& player = Battle::player();
  // Only the heading is taken, so a climbing or banked player does not tilt the offset: {-200, 0,
  // 700} is 200 to the left and 700 ahead at the player's own height. The turn is added to the
  // same heading, so 25 points the drone 25 degrees to the right of the player's course.
  const float heading = player.euler().y;
  return launchDrone(code, player.position() + fromEuler(0, heading, 0) * offset, heading + turn,
                     speed);
}

float playerSpeed() { return Battle::player().get<Body>()->speed(); }

TEST(Journey, GunKill) {
  Battle battle;
  TestPilot& pilot = TestPilot::board(Battle::player());
  const Ref<Object> enemy = launchNearPlayer("NAZI_BF_109E", {-200, 0, 700}, 25, playerSpeed());
  const Ref<SimDamagablePart> unit = unitOf(*enemy);
  const Ref<SimPlaneDamage> airframe = enemy->get<SimPlaneDamage>();
  // Steers and reports at once, so it has to be called throughout the fight. The speed asked for
  // follows the range: at 750 it is the enemy's speed plus 30, at 250 the two are equal, and at
  // 150 it is 6 less, which keeps the player from overrunning.
  const auto chase = [&] {
    const float range = distance(enemy->position(), Battle::player().position());
    pilot.aimAt(enemy, enemy->get<Body>()->speed() + 0.06f * (range - 250));
    return range < 330 && pilot.aimError() < 0.6f;
  };
  battle.waitUntil(chase, 90, "no shot came");
  // Nothing has hurt the enemy before the trigger is pulled, so the damage below is down to the
  // guns.
  EXPECT_EQ(unit->health_percent, 100);

  battle.run("key Space down");
  // The comma drops the result of chase() but keeps its steering; health alone ends the wait.
  battle.waitUntil([&] { return chase(), unit->health_percent < 75; }, 10, "it was not hit");
  battle.picture("gun_kill_firing");
  battle.waitUntil([&] { return chase(), airframe->isExploded; }, 15, "it was not downed");
  battle.run("key Space up");
  EXPECT_LE(unit->health_percent, 30);
  EXPECT_TRUE(isDowned(*enemy));
  EXPECT_TRUE(enemy->findDescendant("Flames"));
  const auto carries = [&](const char* part) {
    return static_cast<bool>(enemy->findDescendant(part));
  };
  // The bools add up as numbers: two of the three parts remain, so exactly one has broken off,
  // whichever it is.
  EXPECT_EQ(carries("LeftWing") + carries("RightWing") + carries("RearFuselage"), 2);
  battle.run("expect-text \"Air target kill credit +1\" within 1");
  const auto guns = Battle::player().getBelow<MultipleGunShootManager>();
  // The trigger is up by now, so the count read here and the one on the display can be compared.
  EXPECT_LT(guns->count, guns->fullLoad);
  EXPECT_TRUE(battle.shows(".50 MG x " + toText(guns->count)));
  battle.wait(1.5f);
  battle.picture("gun_kill_downed");

  // A gentle climbing turn keeps the player flying for the up to 120 seconds that the wreck may
  // take to fall.
  pilot.hold({.height = pilot.state().altitude + 200, .bank = 20});
  battle.waitUntil([&] { return !enemy; }, 120, "the wreck did not crash");
  // Checked after the crash, so a wreck that was credited a second time on impact would show as 2.
  EXPECT_EQ(GlobalGameSession::my_Air_kills, 1);
  EXPECT_EQ(GlobalGameSession::my_score, 4);
  EXPECT_EQ(unitOf(Battle::player()).health_percent, 100);
}

TEST(Journey, HeatSeeker) {
  Battle battle({.vehicle = "A10A"});
  Global::SemiActiveRadarMissileMalRatio = -1;  // no duds today
  TestPilot& pilot = TestPilot::board(Battle::player());
  const Ref<Object> enemy = launchNearPlayer("NAZI_BF_109E", {150, 50, 2000}, -15, 120);
  pilot.aimAt(enemy, 130);
  battle.run("wait 5\nkey Tab\nexpect-text \"Heat Seekers x 2\" within 1");
  const auto seeker = Battle::player().getBelow<SimHeatSeekTone>();
  // The lock has to be on this very enemy before Space is pressed; any other target would not end
  // the wait.
  battle.waitUntil([&] { return seeker->lockedTarget == enemy; }, 30, "no lock");
  battle.run("key Space\nexpect-text \"Heat Seekers x 1\" within 1\nwait 1");
  battle.picture("missile_away");
  battle.waitUntil([&] { return isDowned(*enemy); }, 12, "the missile missed");
  EXPECT_EQ(GlobalGameSession::my_Air_kills, 1);
}

TEST(Journey, RadarMissile) {
  Battle battle({.vehicle = "A10A", .loadout = 3});
  Global::SemiActiveRadarMissileMalRatio = -1;
  const Ref<Object> enemy = launchNearPlayer("NAZI_HE111", {0, 30, 3000}, 10, 100);
  // The speed asked for is a little above the enemy's 100, so the player gains on it while the
  // radar searches.
  TestPilot::board(Battle::player()).aimAt(enemy, 120);
  // The radar's second mode locks whatever lies ahead.
  battle.run("key V\nkey V\nwait 5\nkey Tab\nexpect-text \"Radar Missiles x 4\" within 1\nkey 1");
  const auto missile = Battle::player().getBelow<SimHeatSeekMissile>();
  // The target is read from a missile that is still carried, which is why the launch comes after
  // this wait.
  battle.waitUntil([&] { return missile->myTarget == enemy; }, 30, "no lock");
  battle.run("key Space");
  battle.waitUntil([&] { return isDowned(*enemy); }, 12, "the missile missed");
}

TEST(Journey, FlakFindsTheRange) {
  Battle battle({.vehicle = "NAZI_HE111", .type = AircraftType::bomber});
  Object& bomber = Battle::player();
  const Vec3 sea = seaLevelOrigin() + Vec3(0, 100, -19000);
  // The side makes the ship an enemy, not the make of the aircraft: the player flies a HE111 and
  // is still shot at.
  unitOf(placeUnit("DESTROYER", sea)).SetSide(kAxis);
  bomber.setPose(sea + Vec3(-2500, 1300, 300), fromEuler(0, 90, 0));
  // This has to follow setPose, as forward() is read from the new pose. At 90 the bomber covers
  // the 2500 to the ship in about 28 seconds, inside the first wait.
  bomber.get<Body>()->velocity = bomber.forward() * 90.f;
  TestPilot::board(bomber).hold({.height = 1400, .heading = 90, .speed = 90});
  battle.waitUntil([] { return static_cast<bool>(Scene::find("flak_burst")); }, 40,
                   "no shell burst");
  battle.waitUntil([&] { return unitOf(bomber).health_percent < 100; }, 40, "none came near");
  battle.picture("flak");
}

TEST(Journey, WarshipsHurtTorpedoBombersButMostReachTheirDropPoint) {
  constexpr int kRuns = 6;
  Battle battle;
  Battle::player().get<Body>()->kinematic = true;  // far off, and only a bystander
  for (const char* warship : {"DESTROYER", "CARRIER"}) {
    Object& ship = placeUnit(warship, seaLevelOrigin() + Vec3(0, 100, -19000));
    unitOf(ship).SetSide(kAxis);
    battle.wait(30);
    int hurt = 0, lost = 0;
    for (int run = 0; run < kRuns; ++run) {
      // Each run starts 20 further along z than the last. From 2800 out, a speed of 90 brings the
      // bomber within 800 after some 22 seconds, so the limit of 40 leaves room to spare.
      const Ref<Object> bomber =
          launchDrone("HUDSON", ship.position() + Vec3(-2800, 60, 20 * run), 90, 90);
      const auto down = [&] { return !bomber || isDowned(*bomber); };
      const bool ended = runUntil(
          [&] { return down() || distance(bomber->position(), ship.position()) < 800; }, 40);
      // A run that times out counts as lost too, since that bomber never reached its drop point.
      lost += !ended || down();
      // A bomber that no longer exists counts as hurt; testing that first also keeps the handle
      // from being followed when it is empty.
      hurt += !bomber || unitOf(*bomber).health_percent < 100;
      if (bomber) bomber->destroy();
    }
    // With six runs, at least two bombers must be hurt and at most three lost, which leaves room
    // for chance in the gunnery.
    EXPECT_GE(hurt, kRuns / 3) << warship;
    EXPECT_LE(lost, kRuns / 2) << warship;
    // The next ship is placed on the same spot, so this one has to go first.
    ship.destroy();
  }
}

TEST(Journey, AMissileSiteDownsThePlayer) {
  Battle battle;
  Global::SemiActiveRadarMissileMalRatio = -1;
  const Ref<SimDamagablePart> unit = unitOf(Battle::player());
  TestPilot& pilot = TestPilot::board(Battle::player());
  pilot.hold({.height = pilot.state().altitude, .speed = 110});
  const Vec3 ahead = Battle::player().pointToWorld({-1200, 0, 3000});
  // The site stands where a ray straight down from the point ahead meets the ground, so there must
  // be ground below it.
  const Object& site =
      Template::get("ground/MissileSite")
          .instantiate(Physics::raycast(ahead, -kUp, kInfinity, layers::kGroundMask).value().point);
  const auto rails = site.getBelow<WeaponDrop>();
  battle.waitUntil([&] { return rails->count < rails->fullLoad; }, 40, "it did not fire");
  battle.wait(0.3f);
  battle.picture("missile_site", site, {9, 3, -9});
  battle.waitUntil([&] { return unit->isExplode; }, 15, "the missile missed");
}

TEST(Journey, GunnerSeat) {
  Battle battle({.vehicle = "US_B24", .type = AircraftType::heavy_bomber});
  battle.run("wait 8\nkey Tab\nwait 0.2");
  battle.picture("seat_chooser");
  battle.tap("Tail Turret", 1);
  battle.run("expect-text \"Tail Turret x 1200\" within 1\nwait 10");
  const Ref<Object> bomber = Battle::player();
  const auto seat = bomber->findDescendant("Tail Turret Seat")->get<PlayableGunnerManager>();
  const SimAircraft& flight = *bomber->getBelow<SimAircraft>();
  // A copy, while flight.altitude goes on changing; the two are compared after the fight.
  const float height = flight.altitude;
  EXPECT_LT(distance(Camera::main()->object().position(), seat->tGunnerCamMount->position()), 0.3f);

  // The other gunners hold their fire, so that the hits are the player's.
  for (const auto turret : bomber->allBelow<GunTurretAIController>()) turret->SetAct(false);
  const Ref<Object> enemy = launchNearPlayer("NAZI_BF_109E", {70, 35, -220}, 0, playerSpeed());
  const Object& guns = *seat->gunnerTurretController->platformPitch;
  Hands hands(Hands::Kind::Touch);
  // Turns the stick towards the point where shots would meet the enemy, seen from the guns, and
  // returns how many degrees the guns are off. The factor of 8 gives full deflection from 0.125
  // sideways, about 7 degrees; 0.05 gives 0.4, so the turret eases onto its aim.
  const auto trackEnemy = [&] {
    const Vec3 way = guns.directionToLocal(normalized(
        interceptPoint(guns.position(), bomber->get<Body>()->velocity, *enemy->get<Body>()) -
        guns.position()));
    hands.move({.aileron = clamp(8 * way.x, -1, 1),
                .elevator = clamp(-8 * way.y, -1, 1),
                .throttle = 0.8f});
    return angleBetween(way, kForward);
  };
  battle.waitUntil([&] { return trackEnemy() < 0.7f && unitOf(*enemy).damageActive; }, 15,
                   "the turret did not come round");
  // The enemy sits 70 to the right and 220 behind, about 18 degrees off the tail. To a gunner who
  // faces aft that is on the left, hence the negative yaw.
  EXPECT_LT(seat->yaw, -5);
  battle.run("key Space down");
  battle.waitUntil([&] { return trackEnemy(), unitOf(*enemy).health_percent < 80; }, 10, "no hits");
  battle.picture("gunner_seat");
  battle.waitUntil([&] { return trackEnemy(), isDowned(*enemy); }, 20, "it was not downed");
  battle.run("key Space up");
  EXPECT_EQ(GlobalGameSession::my_Air_kills, 1);
  // The player was busy in the turret, so the bomber must have kept its height without a hand on
  // its stick.
  EXPECT_NEAR(flight.altitude, height, 60);

  battle.run("key Tab");
  battle.tap("Pilot", 1);
  battle.wait(0.1f);
  EXPECT_FALSE(seat->isSelected);
  // Back in the pilot's seat, the player has the controls again.
  EXPECT_FALSE(bomber->getBelow<SimPlaneAutoPilot>()->activate_auto_pilot);
}

TEST(Journey, GunnersDefendTheirBomber) {
  Battle battle;
  TestPilot& pilot = TestPilot::board(Battle::player());
  // Both fly at 115, so the player stays behind the bomber and within reach of its guns.
  const Ref<Object> bomber = launchNearPlayer("NAZI_HE111", {0, -20, 450}, 0, 115);
  pilot.hold(
      {.height = pilot.state().altitude, .heading = Battle::player().euler().y, .speed = 115});
  battle.waitUntil([&] { return unitOf(Battle::player()).health_percent < 97; }, 40,
                   "nobody hit the player");
  battle.picture("under_fire");
  // The player never fires here, so the bomber has to be unhurt.
  EXPECT_EQ(unitOf(*bomber).health_percent, 100);
}

TEST(Journey, BailOut) {
  Battle battle({.vehicle = "UK_SPIT_MK1A"});
  const Ref<Object> aircraft = Battle::player();
  aircraft->setPosition(seaLevelOrigin() + Vec3(-7500, 900, -8500));  // over fields
  battle.run("wait 11\nkey Backspace down\nwait 1.2\nkey Backspace up");
  battle.waitUntil([] { return static_cast<bool>(Scene::first<EjectionPilotController>()); }, 2,
                   "he stayed in");
  const auto pilot = Scene::first<EjectionPilotController>();
  EXPECT_TRUE(isDowned(*aircraft));
  battle.wait(2.2f);
  battle.picture("bail_out_jump");

  battle.waitUntil([&] { return pilot->isChuteOpen; }, 60, "the parachute stayed shut");
  battle.wait(15);
  battle.picture("bail_out_canopy");
  // After 15 seconds under the canopy the fall has to be steady at about 10 a second.
  EXPECT_NEAR(pilot->get<Body>()->velocity.y, -10, 1);
  EXPECT_LT(distance(Camera::main()->object().position(), pilot->object().position()), 30);

  // The controller goes away on landing, and a separate #DownedPilot object is looked up in its
  // place.
  battle.waitUntil([&] { return !pilot; }, 200, "he did not land");
  battle.wait(2);
  const Object& survivor = Battle::object("#DownedPilot");
  battle.picture("bail_out_landed", survivor, {2, 1.5f, 4});
  // The ray starts 1 above the survivor's origin, so a distance of 1 means he stands on the
  // ground; 0.6 or 1.4 would have him just sunk in or floating.
  const auto ground = Physics::raycast(survivor.position() + kUp, -kUp, 5, layers::kGroundMask);
  ASSERT_TRUE(ground);
  EXPECT_NEAR(ground->distance, 1, 0.4f);
  EXPECT_LT(angleBetween(survivor.up(), kUp), 1);
  // A landing by parachute counts as an ejection and not as a death.
  EXPECT_EQ(GlobalGameSession::my_Eject, 1);
  EXPECT_EQ(GlobalGameSession::my_Death, 0);
}

}  // namespace

}  // namespace skyrend
