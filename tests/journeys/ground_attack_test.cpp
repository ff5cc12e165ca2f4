/*
 * Flies attacks on ground and sea targets, then checks the damage, the kill counts and the stores
 * left. The journeys share a pattern: a target is placed, the player's aircraft is set up or flown
 * by a test pilot, and the battle steps on until a condition holds or its time runs out. Targets
 * are mostly held by Ref, which reads as null once the object is gone, and that is how a kill is
 * seen. The helpers find the aircraft through Battle::player(), so a Battle must exist before they
 * are called.
 */
#include "engine/physics/physics.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/guns/rounds.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/combat/service/reload.h"
#include "game/combat/sights/player_bombardier_computer.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/combat/stores/sim_torpedo.h"
#include "game/combat/stores/tv_guidance.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/wrecks/damagable_tree.h"
#include "game/combat/wrecks/debris.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_fuel_consumption.h"
#include "support/battle.h"
#include "support/targets.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {

namespace {

// These places are offsets from sea level and must pass through inWorld() before they serve as
// world positions.
constexpr Vec3 kEwaPlain{-7500, 0, -8500};  // from sea level
constexpr Vec3 kOpenSea{0, 0, -19000};

Vec3 inWorld(Vec3 place) { return seaLevelOrigin() + place; }

/// Puts the player at the start of a run to the east, `offset` from the target.
TestPilot& beginRun(const Object& target, Vec3 offset, float speed) {
  // The pose comes before the velocity, because forward() must already point east when the speed
  // is laid along it. East is +x here, so an offset with a negative x starts the run short of the
  // target. The pilot's height is counted from sea level, not from the target as the offset is.
  Object& aircraft = Battle::player();
  aircraft.setPose(target.position() + offset, fromEuler(0, 90, 0));
  aircraft.get<Body>()->velocity = aircraft.forward() * speed;
  TestPilot& pilot = TestPilot::board(aircraft);
  pilot.hold({.height = fromSeaLevel(aircraft.position()).y, .heading = 90, .speed = speed});
  return pilot;
}

float rangeTo(const Object& target) {
  return distance(Battle::player().position(), target.position());
}

template <class T>
Object& nearest() {
  // Compares the distances to the player through the projection. At least one T must be in the
  // scene, since std::ranges::min has no result for an empty range.
  return std::ranges::min(Scene::all<T>(), {}, [](Ref<T> each) { return rangeTo(each->object()); })
      ->object();
}

TEST(Journey, BombRun) {
  Battle battle({.vehicle = "HUDSON", .type = AircraftType::bomber});
  const Ref<Object> tank = placeUnit("NAZI_PANZER_2", inWorld(kEwaPlain) + kUp * 1000.f);
  battle.run("wait 4\nkey Tab\nexpect-text \"250 lb Bombs x 4\" within 1");
  // From 2500 m out at 90 m/s the aircraft is overhead after about 28 s, so the 6 s for the bay
  // and the 40 s limit below leave room to spare.
  beginRun(*tank, {-2500, 300, 0}, 90);
  battle.wait(6);  // the bay opens
  const Ref<Object> spot = Battle::player().getBelow<PlayerBombardierComputer>()->tAimSpot;
  battle.waitUntil([&] { return spot->position().x > tank->position().x - 60; }, 40,
                   "the sight never came on");
  battle.picture("bomb_run_sight");
  // Waits in two steps: the first stops 60 m short of the tank for the picture, and this one goes
  // on to 2 m short for the release. The 58 m between take about 0.6 s at 90 m/s, hence the short
  // limit.
  battle.waitUntil([&] { return spot->position().x > tank->position().x - 2; }, 2,
                   "the sight never came on");
  // Both this point and the crater's are taken from sea level, so they compare rightly even if
  // that origin moves in the world while the bomb falls.
  const Vec3 promised = fromSeaLevel(spot->position());
  battle.run("key Space\nexpect-text \"250 lb Bombs x 3\" within 1");

  // A fall of 300 m takes about 7.8 s without drag, inside the 12 s allowed.
  battle.waitUntil([] { return static_cast<bool>(Scene::find("crater")); }, 12, "no bomb fell");
  // The count is read again after the fall because a second bomb released late would not show
  // right after the key press.
  EXPECT_TRUE(battle.shows("250 lb Bombs x 3")) << "a tap of the release let more than one go";
  EXPECT_LT(length(horizontal(fromSeaLevel(Scene::find("crater")->position()) - promised)), 15);
  battle.wait(0.6f);
  battle.picture("bomb_run_blast", *Scene::find("crater"), {-60, 25, -70});
  EXPECT_FALSE(tank);
  EXPECT_EQ(GlobalGameSession::my_Ground_kills, 1);
}

TEST(Journey, Torpedo) {
  Battle battle({.vehicle = "NAZI_HE111", .type = AircraftType::bomber, .loadout = 3});
  const Ref<Object> ship = placeUnit("FREIGHTER", inWorld(kOpenSea) + kUp * 100.f);
  const Ref<SimDamagablePart> unit = unitOf(*ship);
  unit->SetSide(kAxis);
  battle.run("wait 4\nkey Tab\nexpect-text \"Torpedo x 2\" within 1");
  // The run begins 1800 m out and the drop comes at 700 m, about 14 s later at 80 m/s.
  beginRun(*ship, {-1800, 45, 0}, 80);
  battle.waitUntil([&] { return rangeTo(*ship) < 700; }, 30, "the ship did not come near");
  battle.run("key Space");
  const auto torpedo = Scene::first<SimTorpedo>();
  battle.waitUntil([&] { return distance(torpedo->object().position(), ship->position()) < 120; },
                   30, "it did not run");
  battle.picture("torpedo_running", torpedo->object(), {25, 22, -70});
  // Unlike the tank, the ship stays in the scene after it is destroyed, so the flag is watched
  // here and the Ref only at the end, when the wreck is cleared away.
  battle.waitUntil([&] { return unit->isDestroyed; }, 10, "the torpedo did not sink it");
  battle.wait(1.5f);
  battle.picture("torpedo_hit", *ship, {-150, 45, -90});
  const auto plates = [] { return Scene::all<FragmentScript>().size(); };
  // Counted 1.5 s after the hit, while the plates are about; fewer must remain 9 s later.
  const std::size_t thrown = plates();
  battle.wait(9);
  EXPECT_LT(plates(), thrown) << "none fell into the sea";
  battle.wait(3.5f);
  battle.picture("torpedo_sinking", *ship, {-150, 45, -90});
  EXPECT_LT(fromSeaLevel(ship->position()).y, -6);
  EXPECT_EQ(GlobalGameSession::my_Naval_kills, 1);
  battle.waitUntil([&] { return !ship; }, 110, "the wreck stayed");
}

struct Strike {
  const char* name;
  const char* aircraft;
  int loadout;
  // Presses of Tab that bring up the weapon before the run begins.
  int weaponTaps;
  float range;  ///< m at which the trigger is pulled
  float hold;   ///< s
};

// Runs the same attack for each Strike, so another weapon needs just another row in the list
// below.
class JourneyStrike : public testing::TestWithParam<Strike> {};

TEST_P(JourneyStrike, KnocksOutATank) {
  const Strike& strike = GetParam();
  Battle battle({.vehicle = strike.aircraft, .loadout = strike.loadout});
  const Ref<Object> tank = placeUnit("NAZI_PANZER_2", inWorld(kEwaPlain) + kUp * 1000.f);
  battle.wait(4);
  for (int i = 0; i < strike.weaponTaps; ++i) battle.run("key Tab");
  // The slant range at the start is about 4150 m, so at 120 m/s the longest approach, down to 900
  // m, takes some 27 s of the 60 allowed.
  TestPilot& pilot = beginRun(*tank, {-4000, 1100, 0}, 120);
  pilot.aimAt(tank, 120);
  // A targeting pod's store goes where the pod looks when the trigger is pressed: he presses it
  // once the pod's cross lies on the tank, as its screen shows him.
  constexpr float kOnTheCross = 4;  // m from the pod's line
  // Null on an aircraft without such a pod; the wait below then goes by range alone and never
  // calls crossed().
  const Ref<SimTV_TGP> pod = Battle::player().getBelow<SimTV_TGP>();
  const auto crossed = [&] {
    const Vec3 to = tank->position() - pod->object().position();
    // Taking away the part of the way that lies along the pod's line leaves the distance sideways
    // from it. A tank 2000 m along the line and 3 m beside it leaves 3, which is under 4.
    return length(to - pod->object().forward() * dot(to, pod->object().forward())) < kOnTheCross;
  };
  battle.waitUntil([&] { return rangeTo(*tank) < strike.range && (!pod || crossed()); }, 60,
                   "the tank did not come in range");
  battle.run(fmt::format("key Space down\nwait {}\nkey Space up\nwait 0.5", strike.hold));
  battle.picture(strike.name);
  pilot.hold({.height = 1500, .bank = 30});
  battle.waitUntil([&] { return !tank; }, 20, "it missed");
  EXPECT_EQ(GlobalGameSession::my_Ground_kills, 1);
}

// The name serves as both test suffix and picture name; GoogleTest wants it unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Journey, JourneyStrike,
                         testing::Values(Strike{"Rockets", "US_P51D", 2, 1, 1000, 1.6f},
                                         Strike{"RocketPods", "A10A", 2, 2, 900, 1.6f},
                                         Strike{"TvMissile", "A10A", 2, 1, 2200, 0.1f}),
                         [](const auto& test) { return test.param.name; });

TEST(Journey, ABombFellsTheTreesBehindTheHuts) {
  Battle battle({.difficulty = GameDiffMode::Hard});
  const Ref<Object> tree = nearest<DamagableTree>();
  battle.picture("trees", *tree, {30, 12, 50});
  // The bomb is placed in the tree's own frame, 8 m to its side and 5 m up, and set off by message
  // without any aircraft.
  Template::get("weapons/stores/bomb_50").instantiate(tree->pointToWorld({8, 5, 0})).send("Fire");
  battle.waitUntil([&] { return angleBetween(tree->up(), kUp) > 20; }, 4, "it stayed upright");
  battle.waitUntil([&] { return !tree; }, 5, "it was not cleared away");
}

/// From the climb after take-off to a stop on the same runway.
void flyCircuit(Battle& battle, TestPilot& pilot, Object& threshold) {
  // Corners are in the threshold's frame, with z along the runway: out to the right, back past the
  // start, then onto the centreline 5200 m before the threshold.
  for (const Vec3 corner : {Vec3(1800, 300, 3000), {1800, 300, -4500}, {0, 300, -5200}}) {
    Object& point = threshold.addChild("Corner", corner);
    pilot.flyTo(point, 1.9f * pilot.state().stallSpeed);
    battle.waitUntil([&] { return rangeTo(point) < 600; }, 150, "it missed a corner");
  }
  pilot.land(threshold.addChild("Aiming Point", kForward * 60.f));
  battle.waitUntil([&] { return pilot.onGround() && pilot.state().fwdGndspeed < 5; }, 240,
                   "it did not land");
}

TEST(Journey, Rearm) {
  Battle battle({.difficulty = GameDiffMode::Hard, .loadout = 1});
  Object& aircraft = Battle::player();
  SimDamagablePart& unit = unitOf(aircraft);
  const auto guns = aircraft.getBelow<MultipleGunShootManager>();
  const auto bombs = aircraft.getBelow<WeaponDrop>();
  const auto fuel = aircraft.getBelow<SimFuelConsumption>();
  TestPilot& pilot = TestPilot::board(aircraft);
  const float heading = aircraft.euler().y;
  // A separate object keeps the place and heading of the start after the aircraft has left, so the
  // circuit can be laid out from it.
  Object& threshold = Scene::create("Threshold");
  threshold.setPose(aircraft.position(), fromEuler(0, heading, 0));

  // A sortie: the bombs go into the sea, a burst into the air, and something holes a wing.
  pilot.takeOff({.height = pilot.state().altitude + 300, .heading = heading});
  battle.waitUntil([&] { return pilot.state().altitudeAGL > 250; }, 150, "it did not take off");
  battle.run("key Delete\nkey Space down\nwait 2\nkey Space up");
  // A fifth of the total health is taken, which leaves the 80% expected next.
  aircraft.findDescendant("LeftWingHull")->sendUp("Damage", Vec2(0.2f * unit.health_total, kAxis));
  battle.run("expect-text 80% within 2");
  // Dropped bombs no longer hang below the aircraft, so an empty list means that both are gone.
  EXPECT_TRUE(aircraft.allBelow<SimBomb>().empty());
  const float fuelLeft = fuel->currentIntFuel;

  // Round the circuit, down again, and along the ground to the apron.
  flyCircuit(battle, pilot, threshold);
  Object& area = nearest<Reload>();
  pilot.taxiTo(area);
  battle.waitUntil([&] { return rangeTo(area) < 30; }, 200, "it did not reach the apron");
  EXPECT_EQ(unit.health_percent, 80);  // not while it rolls
  battle.run("expect-text \"Reloaded & Repaired\" within 30\nwait 2.5");
  battle.picture("rearm", aircraft, {8, 1, 9});
  EXPECT_EQ(unit.health_percent, 100);
  EXPECT_EQ(guns->count, guns->fullLoad);
  EXPECT_EQ(bombs->count, 2);
  EXPECT_EQ(aircraft.allBelow<SimBomb>().size(), 2u);
  EXPECT_GT(fuel->currentIntFuel, fuelLeft);
}

/// Holds a vehicle's trigger on a tank that stands before its guns. Returns the tank's health.
float healthAfterFire(Battle& battle, const Template& vehicle, const char* command) {
  const Vec3 place = inWorld(kEwaPlain) + kUp * 1000.f;
  const Ref<Object> tank = placeUnit("NAZI_PANZER_2", place);
  battle.wait(5.5f);
  // The shooter hangs 20 m above and 60 m behind the tank; being kinematic, it neither falls nor
  // recoils.
  Object& shooter = vehicle.instantiate(tank->position() + Vec3(0, 20, -60));
  shooter.get<Body>()->kinematic = true;
  shooter.broadcast("UpdateLoadOutConfig", 0);
  battle.wait(0.1f);
  // Each barrel is turned by itself, so that guns set apart still converge on the tank.
  for (const auto barrel : shooter.allBelow<SimMachineGun>())
    barrel->object().lookAt(tank->position());
  int rounds = 0;
  runUntil(
      [&] {
        shooter.broadcast(Name(command), 0);
        // A round in flight is counted again at each step, so the sum proves that something was
        // fired but is not the number of shots. Without it, a health of 100 could come from a
        // silent gun.
        rounds += static_cast<int>(Scene::all<Round>().size());
        return !tank;
      },
      1);
  EXPECT_GT(rounds, 0) << vehicle.path();
  const float health = tank ? unitOf(*tank).health_percent : 0;
  // Both are removed so that the next call finds the place empty and starts with a fresh tank.
  shooter.destroy();
  if (tank) tank->destroy();
  return health;
}

TEST(Journey, ArmourStopsBulletsButNotShellsAndACopyHurtsNobody) {
  Battle battle({.difficulty = GameDiffMode::Hard});
  const auto copyOf = [](const char* code) {
    return Template::get(VehicleSheets::templates(code).observerPath());
  };
  // 100 means untouched and 0 means knocked out. The copies fire visible rounds as well, yet must
  // leave the tank at 100.
  EXPECT_EQ(healthAfterFire(battle, computerVehicle("US_P51D"), "Trigger"), 100);
  EXPECT_LT(healthAfterFire(battle, computerVehicle("US_TANK_M3_STUART"), "Trigger"), 60);
  EXPECT_EQ(healthAfterFire(battle, computerVehicle("A10A"), "Trigger"), 0);
  EXPECT_EQ(healthAfterFire(battle, copyOf("A10A"), "FireWeapon"), 100);
  EXPECT_EQ(healthAfterFire(battle, copyOf("US_TANK_M3_STUART"), "Trigger"), 100);
}

}  // namespace

}  // namespace skyrend
