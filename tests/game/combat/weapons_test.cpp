/*
 * Exercises weapons by running simulated time: a test builds a vehicle, gun or bomb from YAML or a
 * template, sends it messages by name, runs the scene for a chosen number of seconds and then
 * reads counts, transforms or living objects. Damage is observed through Eavesdropper components,
 * whose heard list keeps received messages as text in order, so comparing lists also checks number
 * and order. Waits are often placed just before and just after an expected moment, which pins a
 * delay from both sides. Static settings that a vehicle depends on are written before it is
 * spawned.
 */
#include "engine/physics/physics.h"
#include "game/cockpit/scopes/gnd_radar_display.h"
#include "game/combat/guns/gun_companions.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/guns/rounds.h"
#include "game/combat/guns/sim_bullet_flak.h"
#include "game/combat/guns/sim_gun_convergence.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/combat/rockets/sim_heat_seek_missile.h"
#include "game/combat/rockets/sim_rocket_launcher.h"
#include "game/combat/sights/player_bombardier_computer.h"
#include "game/combat/stores/loadout_manager.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/weapons_manager.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"
#include "game/core/vehicle_sheets.h"
#include "services/realtime/realtime.h"
#include "support/airfield.h"
#include "support/eavesdropper.h"
#include "support/test.h"

namespace skyrend {

namespace {

using Lines = std::vector<std::string>;

/// Four barrels with six rounds between them, at ten salvos a second.
Object& spawnGunboat(const std::string& role = "") {
  // The role text is spliced into the WeaponsManager map, so a caller can add a field such as
  // "isRemote: true". When it is empty a trailing comma remains, which YAML allows in a flow map.
  Object& vehicle = spawnYaml(R"(
Eavesdropper:
children:
  - name: Manager
    WeaponsManager: {Weapons: [Guns], )" +
                              role + R"(}
    children:
      - name: Guns
        MultipleGunShootManager: {Weapons: [A, B, C, D], fullLoad: 6, fireRatePerMinute: 600}
        children:
          - {name: A, SimMachineGun: &gun {goBullet: weapons/rounds/mg_50}}
          - {name: B, SimMachineGun: *gun}
          - {name: C, SimMachineGun: *gun}
          - {name: D, SimMachineGun: *gun})");
  // A frame passes before the vehicle is handed out, so messages sent by the tests reach
  // components that have already been through one.
  Scene::runFrame();
  return vehicle;
}

// The collider gives rounds something to strike, and the returned Eavesdropper tells the test what
// the strike delivered.
Eavesdropper& placeTarget(Vec3 position, Name tag = {}) {
  Object& target = Scene::create("Target");
  target.setPosition(position);
  target.setTag(tag);
  target.add<BoxCollider>();
  return target.add<Eavesdropper>();
}

int roundsInFlight() { return static_cast<int>(Scene::all<SimBullet>().size()); }

// 600 salvos a minute is one every 0.1 s. At 0.08 s one salvo of four is out, at 0.13 s two. The
// second salvo is fired by all four barrels although only two of the six rounds are left, hence
// eight in flight and not six.
TEST(Guns, AHeldTriggerFiresAtTheRateUntilTheSetIsEmptyAndReportsBothEnds) {
  Object& vehicle = spawnGunboat();
  vehicle.broadcast("TouchHold", "tapFire");
  Scene::runFor(0.08f);
  EXPECT_EQ(roundsInFlight(), 4);
  Scene::runFor(0.05f);
  EXPECT_EQ(roundsInFlight(), 8);
  Scene::runFor(1);
  EXPECT_EQ(roundsInFlight(), 8);
  // The trigger is still held here, so the single stop report comes from the set running empty and
  // not from a release.
  EXPECT_EQ(vehicle.get<Eavesdropper>()->heard,
            (Lines{"RemoteFireWeapon 0", "RemoteStopWeapon 0"}));
  // Nothing stands in the way of these rounds, so an empty scene by now shows that they end by
  // their own age. They outlive the previous check, which lets that one count both salvos.
  Scene::runFor(1);
  EXPECT_EQ(roundsInFlight(), 0);
}

TEST(Guns, ACopyFiresWithoutCountingOrReportingAndIgnoresBadIndices) {
  Object& vehicle = spawnGunboat("isRemote: true");
  // The manager has one weapon, index 0, so these values lie on either side of the valid range.
  for (const int index : {-1, 7}) {
    for (const Name message : {Name("FireWeapon"), Name("SetWeapon")})
      vehicle.broadcast(message, index);
  }
  Scene::runFor(0.2f);
  EXPECT_EQ(roundsInFlight(), 0);
  vehicle.broadcast("FireWeapon", 0);
  // At 0.1 s a salvo, 0.45 s gives five salvos, or twenty rounds. That is well beyond the load of
  // six, so a copy is not held back by its count.
  Scene::runFor(0.45f);
  // An index that fits no weapon still stops the fire: otherwise the next 0.3 s would add about
  // three salvos to the twenty rounds.
  vehicle.broadcast("StopWeapon", 99);
  Scene::runFor(0.3f);
  EXPECT_EQ(roundsInFlight(), 20);
  EXPECT_EQ(vehicle.get<Eavesdropper>()->heard, Lines{});
}

TEST(Guns, UnderTheUnlimitedRuleAnEmptySetRefillsInHalfAMinute) {
  GlobalNetwork::isUnlimitedCannon = true;
  Eavesdropper& environment = Eavesdropper::onEnvironment();
  const auto guns = spawnGunboat().getBelow<MultipleGunShootManager>();
  guns->count = 0;
  // The two waits enclose the half minute: still empty after 29.9 s, full again after 30.1 s.
  Scene::runFor(29.9f);
  EXPECT_EQ(guns->count, 0);
  Scene::runFor(0.2f);
  EXPECT_EQ(guns->count, 6);
  EXPECT_EQ(environment.heard.size(), 2u);
}

TEST(Guns, ConvergeOnTheChosenDistanceIfItIsOne) {
  Object& wing = spawnYaml(R"(
SimGunConvergence: {tGunAim: Aim, tOpticalGunSight: Sight, simGuns: [Gun]}
children:
  - {name: Aim, position: [0, 0, 1000]}
  - {name: Sight}
  - {name: Gun, position: [2, 0, 0], SimMachineGun: {goBullet: weapons/rounds/mg_50}})");
  const Object& gun = *wing.findChild("Gun");
  // The gun sits 2 m to the right, so to cross the centre line at 500 m it must turn in by about
  // 0.23 degrees. Zero, negative, infinite and not-a-number distances come after the valid one and
  // have to leave both the gun and the sight as 500 does.
  for (const float distance : {500.f, 0.f, -5.f, kInfinity, std::nanf("")}) {
    wing.send("_SetGunConvergence", distance);
    EXPECT_TRUE(isNear(gun.pointToWorld(kForward * 500.f), {0, 0, 500}, 0.05f)) << distance;
    EXPECT_FLOAT_EQ(wing.findChild("Sight")->localScale().x, 0.5f);
  }
}

TEST(Rounds, HurtWhatTheyStrikeBySideAndKind) {
  struct Case {
    const char* gun;
    int side;
    Lines heard;
  };
  // One machine gun round is felt once, a cannon round three times. The two observer cases expect
  // silence, so a copy's rounds of these kinds do not hurt the target a second time.
  for (const Case& shot : {Case{"mg_50", 2, {"Damage [14, 2]"}},
                           {"mg_50", kObserverSide, {}},
                           {"tank_37", kObserverSide, {}},
                           {"cannon_20", 1, Lines(3, "Damage [26, 1]")}}) {
    // The marker stands in the line of fire in front of the target. Rounds have to pass through an
    // object with this tag, leaving it unhurt and still reaching the target 30 m behind it.
    Eavesdropper& marker = placeTarget({0, 0, 20}, "aimSpotUSA");
    Eavesdropper& target = placeTarget({0, 0, 50});
    Object& gun = spawnYaml(
        fmt::format("SimMachineGun: {{goBullet: weapons/rounds/{}, isObserver: {}, mySide: {}}}",
                    shot.gun, shot.side == kObserverSide, std::abs(shot.side)));
    gun.send("Fire");
    Scene::runFor(0.2f);
    EXPECT_EQ(target.heard, shot.heard) << shot.gun;
    EXPECT_EQ(marker.heard, Lines{});
    EXPECT_FALSE(Scene::first<Round>());
    // The cases share one line of fire, so a leftover target or gun would disturb the next shot.
    // Settling completes the destruction before the next case is built.
    for (Object* root : Scene::roots()) root->destroy();
    Scene::settle();
  }
}

TEST(Rounds, ABulletGrazesAWingWithinItsScatter) {
  const auto wing = std::make_shared<CollisionMesh>();
  // The highest vertex lies 0.1 above the mesh's origin. Only vertices are given, since a convex
  // collider is the hull around them.
  wing->vertices = {{-5, 0, 0}, {5, 0, 0}, {0, 0.1f, 1}, {0, 0, 2}, {0, -2, 1}};
  for (const auto& [gap, hits] : {std::pair{0.2f, 1u}, {0.45f, 0u}}) {
    Object& target = Scene::create("Wing");
    // This puts the ridge exactly the gap below the line of fire at y = 0. With a gap of 0.2 the
    // origin is at -0.3 and the ridge at -0.2, which must count as a hit; a gap of 0.45 must not.
    target.setPosition({0, -0.1f - gap, 50});
    auto& skin = target.add<MeshCollider>();
    skin.mesh = wing;
    skin.convex = true;
    const Eavesdropper& part = target.add<Eavesdropper>();
    spawnYaml("SimMachineGun: {goBullet: weapons/rounds/mg_50}").send("Fire");
    Scene::runFor(0.2f);
    EXPECT_EQ(part.heard.size(), hits) << gap;
    target.destroy();
  }
}

TEST(Rounds, FlakBurstsByItsClampedFuseWithItsBarrelsRealSide) {
  Realtime::goOffline();
  Object& gun =
      spawnYaml("SimMachineGun: {goBullet: weapons/rounds/flak_88, isObserver: true, mySide: 2}");
  // The requested 0.2 s is below the shortest fuse: the shell is still there after 0.95 s and gone
  // after 1.05 s.
  gun.send("SetTimer", 0.2f);
  gun.send("Fire");
  const auto shell = Scene::first<SimBulletFlak>();
  // Stopping the shell keeps it at the muzzle, so the burst happens 10 m from the target and not
  // far down range.
  shell->get<Body>()->velocity = {};
  Eavesdropper& target = placeTarget({10, 0, 0});
  Scene::runFor(0.95f);
  EXPECT_TRUE(shell);
  Scene::runFor(0.1f);
  EXPECT_FALSE(shell);
  // Unlike the observer's rounds in the strike test, these do damage, and under side 2 as set on
  // the barrel, although it is marked as an observer's.
  EXPECT_EQ(target.heard, Lines(2, "Damage [26, 2]"));
}

TEST(Guns, TheCockpitsCounterSinksWithTheRoundsAndRisesAfterRearming) {
  openAirfield();
  Object& fighter = spawnAircraft("NAZI_BF_109E", {0, 3000, 0});
  Scene::runFor(3.5f);
  // The aircraft has several counters; the last one found is taken as the cannon's.
  const Object& bar = *fighter.allBelow<MultipleGunAmmoCounter>().back()->tAmmoBar;
  fighter.broadcast("TouchHold", "tapFireCannon");
  Scene::runFor(3.5f);  // half of the cannon's sixty rounds
  fighter.broadcast("TouchRelease", "tapFireCannon");
  EXPECT_NEAR(bar.localScale().y, 0.5f, 0.05f);
  fighter.broadcast("ReLoad");
  Scene::runFor(2.1f);
  // The comparison is exact, unlike the one at half load, so rearming has to end on a full bar and
  // not merely approach it.
  EXPECT_EQ(bar.localScale().y, 1);
}

TEST(Guns, TheFireButtonFiresEveryGunAtOneAimAndTheCannonButtonTheCannonAlone) {
  openAirfield();
  Object& fighter = spawnAircraft("SOVIET_YAK_1B", {0, 3000, 0});
  Scene::runFor(3.5f);
  const auto sets = fighter.allBelow<MultipleGunShootManager>();
  // Returns the descriptions of the sets whose count fell during a half-second press, in the order
  // the sets were found. Comparing with counts taken beforehand lets it be called again without
  // rearming.
  const auto fired = [&](Name source) {
    std::vector<int> before;
    for (const auto set : sets) before.push_back(set->count);
    fighter.broadcast("TouchHold", source);
    Scene::runFor(0.5f);
    fighter.broadcast("TouchRelease", source);
    Lines names;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      if (sets[i]->count < before[i]) names.push_back(sets[i]->weaponDesc);
    }
    return names;
  };
  EXPECT_EQ(fired("tapFire"), (Lines{"12.7 mm MG", "20 mm Cannon"}));
  EXPECT_EQ(fired("tapFireCannon"), Lines{"20 mm Cannon"});
  // The cannon's rounds go where the machine guns' go.
  const Vec3 aim = fighter.findChild("GunAim")->position();
  const auto barrels = fighter.allBelow<SimMachineGun>();
  // Fixing the number keeps the loop below from passing because it had no barrels to look at.
  EXPECT_EQ(barrels.size(), 3u);
  for (const auto barrel : barrels) {
    const Vec3 way = aim - barrel->object().position();
    // The cross product of two unit vectors is the sine of the angle between them; times the range
    // it is how far the barrel's line passes from the aim point. An error of 0.1 degrees at 300 m
    // would give 0.52 m and fail.
    EXPECT_LT(length(cross(normalized(way), barrel->object().forward())) * length(way), 0.5f)
        << barrel->object().name();
  }
}

Object& spawnPlayers(const char* code) {
  openAirfield();
  Object& vehicle = Template::get(VehicleSheets::templates(code).playerPath()).instantiate(kUp);
  Scene::runFor(3.5f);
  return vehicle;
}

TEST(Guns, AHeavyBarrelRunsBackOnceForEachShot) {
  Object& tank = spawnPlayers("US_TANK_M3_STUART");
  const Object& slide = *tank.findDescendant("TurretSlide");
  tank.broadcast("TouchHold", "tapFire");
  Scene::runFor(0.1f);
  EXPECT_LT(slide.localPosition().z, -0.1f);
  Scene::runFor(0.8f);
  // The slide must be at rest from 0.9 s to 2.9 s and be thrown back again by 3.2 s. A recoil that
  // repeated between shots would end the first wait early.
  EXPECT_FALSE(runUntil([&] { return slide.localPosition().z < -0.01f; }, 2));
  EXPECT_TRUE(runUntil([&] { return slide.localPosition().z < -0.1f; }, 0.3f));
}

TEST(Guns, AnAntiAircraftGunIsSuppliedEveryTwoMinutes) {
  const auto guns = spawnPlayers("US_AA_20MM_SINGLE").getBelow<MultipleGunShootManager>();
  guns->count = 0;
  // The supply runs on a clock that began with the vehicle, not when the gun ran dry: 3.5 s passed
  // while spawning, so these waits end at 118.5 s and 120.5 s.
  Scene::runFor(115);
  EXPECT_EQ(guns->count, 0);
  Scene::runFor(2);
  EXPECT_EQ(guns->count, guns->fullLoad);
}

TEST(Rounds, AGrenadeFallsOnItsWay) {
  Eavesdropper& level = placeTarget({0, 0, 240});
  // A fall lasts half of gravity times the time squared, which after one second is kGravity / 2.
  // The grenade covers the 240 m in about that second, so it passes under the level target and
  // strikes this one.
  Eavesdropper& below = placeTarget({0, -kGravity / 2, 240});
  spawnYaml("SimMachineGun: {goBullet: weapons/rounds/grenade_40}").send("Fire");
  Scene::runFor(1.1f);
  EXPECT_EQ(level.heard, Lines{});
  EXPECT_EQ(below.heard, Lines{"Damage [110, 1]"});
}

TEST(Ordnance, RocketsAndMissilesFightForTheirCarriersSideUnlessItIsACopy) {
  const VehicleTemplates names = VehicleSheets::templates("A10A");
  openAirfield();
  for (const auto& [path, side] :
       {std::pair{names.playerPath(), kAxis}, {names.observerPath(), kObserverSide}}) {
    for (const int loadout : {0, 2}) {
      // The choice is stored before the aircraft exists and broadcast again afterwards. Loadout 0
      // is checked by its missile, loadout 2 by its rocket launcher.
      Global::loadoutConfigID = loadout;
      Object& aircraft = Template::get(path).instantiate({0, 3000, 0});
      aircraft.broadcast("UpdateLoadOutConfig", loadout);
      Scene::runFor(1.5f);
      // Both aircraft are told the same side. The player's ordnance takes it, while that of the
      // observer's copy has to stay on kObserverSide.
      aircraft.broadcast("SetSide", kAxis);
      EXPECT_EQ(loadout == 0 ? aircraft.getBelow<SimHeatSeekMissile>()->mySide
                             : aircraft.getBelow<SimRocketLauncher>()->mySide,
                side)
          << path;
      aircraft.destroy();
    }
  }
}

TEST(Ordnance, ABlastFallsOffWithTheSquareOfTheDistance) {
  openAirfield();
  // Damage is 2500 less the square of the distance: 1600 at 30 m, and nothing at 70 m, where the
  // square is 4900. At 50 m the rule leaves about nothing, so the amount heard by the object
  // tagged ReLoad shows that it is not reckoned by distance.
  Eavesdropper& near = placeTarget({30, 1, 0});
  Eavesdropper& depot = placeTarget({-50, 1, 0}, "ReLoad");
  Eavesdropper& far = placeTarget({70, 1, 0});
  Object& bomb = Template::get("weapons/stores/bomb_500lb").instantiate({0, 20, 0});
  bomb.send("Fire");
  ASSERT_TRUE(runUntil([] { return !Scene::first<SimBomb>(); }, 3));
  ASSERT_EQ(near.heard.size(), 1u);
  // The first eight characters are "Damage [", so what follows up to the comma is the amount.
  EXPECT_NEAR(*parseFloat(split(near.heard[0].substr(8), ',')[0]), 2500 - 900, 2);
  EXPECT_EQ(depot.heard, Lines{"Damage [2500, 1]"});  // 4000, weakened in the Easy difficulty
  EXPECT_EQ(far.heard, Lines{});
  // A fall from 1000 m takes about 14.28 s, in which 100 m/s carries a bomb 1428 m.
  EXPECT_NEAR(PlayerBombardierComputer::throwDistance({0, 0, 100}, 1000), 1428, 0.5f);
}

TEST(Ordnance, ABayOpensBeforeTheFirstBombAndRefillsInTheEasyDifficulty) {
  Global::gameDifficultySelector = "Easy";
  Global::loadoutConfigID = 99;  // stands for the first: four bombs
  openAirfield();
  Object& bomber = spawnAircraft("HUDSON", {0, 3000, 0});
  Scene::runFor(3.5f);
  const auto bay = bomber.getBelow<WeaponDrop>();
  const auto hanging = [&] { return bomber.allBelow<SimBomb>().size(); };
  EXPECT_EQ(hanging(), 4u);

  bomber.broadcast("TouchTap", "tapWeapon");
  bomber.broadcast("TouchHold", "tapFire");
  // The trigger is held throughout, yet no bomb leaves for 4.9 s while the bay opens; within the
  // next half second two are gone.
  Scene::runFor(4.9f);
  EXPECT_EQ(bay->count, 4);
  Scene::runFor(0.5f);
  EXPECT_EQ(bay->count, 2);
  bomber.broadcast("TouchRelease", "tapFire");
  bomber.broadcast("TouchTap", "tapJettison");
  Scene::runFor(2.5f);
  EXPECT_EQ(hanging(), 0u);
  // From 3000 m a fall takes over twenty seconds, so the released and jettisoned bombs are still
  // in the air to be checked.
  for (const auto bomb : Scene::all<SimBomb>()) EXPECT_TRUE(bomb->isArmed);

  Scene::runFor(58);
  EXPECT_EQ(bay->count, 4);
  EXPECT_EQ(hanging(), 4u);
}

TEST(Ordnance, AMissileLosesATargetOutsideItsSeekersField) {
  Global::SemiActiveRadarMissileMalRatio = -1;
  // The edge of the field lies between 12 and 13 degrees, and the negative case shows that it
  // holds on both sides.
  for (const auto& [offNose, keeps] : {std::pair{12.f, true}, {13.f, false}, {-13.f, false}}) {
    Object& target = Scene::create("Target");
    // At 100 km the bearing hardly changes while the missile flies, so the angles can be compared
    // with the starting ones.
    target.setPosition(fromEuler(0, offNose, 0) * kForward * 1e5f);
    Object& missile = spawnYaml(
        "{Body: {useGravity: false, mass: 100}, SphereCollider: {projectile: true}, "
        "SimHeatSeekMissile: }");
    missile.send("SetHeatSeekTarget", target);
    missile.send("Fire");
    Scene::runFor(1.2f);
    missile.send("ClearHeatSeekTarget");  // too late
    EXPECT_EQ(static_cast<bool>(missile.get<SimHeatSeekMissile>()->myTarget), keeps) << offNose;
    // A missile that kept its target has turned onto its bearing; one that lost it flies straight
    // on. The signed angle makes a heading such as 359.95 read as -0.05.
    EXPECT_NEAR(signedAngle(missile.euler().y), keeps ? offNose : 0, 0.1f);
  }
}

TEST(Ordnance, TheSteeringBarLeansTowardsTheRadarsFix) {
  Object& bomber = spawnYaml(R"(
AI_Bombardier: {enabled: false}
GNDRadarDisplay: {enabled: false}
SimBombardierComputer: {gndRadar: ., ai_bombardier: ., tTargetMarker: Marker, tSteeringBar: Bar,
                        tRangeBar: Range, tRangeBar2: Range}
children: [{name: Marker}, {name: Bar}, {name: Range}])");
  // The bar moves 0.001 for each degree, so -3 gives -0.003. At 120 degrees that would be 0.12,
  // but the bar stops at 0.0065.
  for (const auto& [bearing, lean] : {std::pair{-3.f, -0.003f}, {120.f, 0.0065f}}) {
    bomber.get<GNDRadarDisplay>()->fixTarget =
        placeTarget(fromEuler(0, bearing, 0) * kForward * 5000.f).object();
    Scene::runFrame();
    EXPECT_NEAR(bomber.findChild("Bar")->localPosition().x, lean, 1e-5f);
  }
}

// Names are gathered loadout by loadout without sorting or removing repeats, so two lists are
// equal only if order and number agree too.
Lines namesOfWeapons(const Object& vehicle) {
  Lines names;
  for (const auto loadout : vehicle.get<LoadoutManager>()->loadouts) {
    for (const Ref<Object> weapon : loadout->Weapons) names.push_back(weapon->name());
  }
  return names;
}

TEST(LongArmament, EveryAircraftListsItsWeaponsAlikeForPlayerAndObserver) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    const VehicleTemplates names = VehicleSheets::templates(code);
    const Lines weapons = namesOfWeapons(Template::get(names.playerPath()).root());
    // Without this, two templates that both list nothing would compare as equal.
    EXPECT_FALSE(weapons.empty()) << code;
    EXPECT_EQ(weapons, namesOfWeapons(Template::get(names.observerPath()).root())) << code;
  }
}

}  // namespace

}  // namespace skyrend
