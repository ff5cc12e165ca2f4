/*
 * Drives tanks and mans guns through key presses, then checks speed, aim and kills. A test first
 * turns the gun, then has a target placed on its line of fire, so the target's place depends on
 * where the gun points at that moment. Battle::player() is looked up afresh by the helpers, which
 * matters when a respawn changes the vehicle.
 */
#include "builders/network_proxy.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/core/profile/global_pilot_profile.h"
#include "support/battle.h"
#include "support/hands.h"

namespace skyrend {
namespace {

// Battle time runs on while the key is down; the key is up again on return, so speeds read
// afterwards are those at the release.
void holdKey(Battle& battle, Name key, float seconds) {
  InputFeed::key(key, true);
  battle.wait(seconds);
  InputFeed::key(key, false);
}

// The player's vehicle must have a part of this name, as the result is dereferenced unchecked.
Object& gun() { return *Battle::player().findDescendant("TurretPitch"); }

/// Holds it still where the player's gun points, disarmed, until its spawn grace is over.
Ref<SimDamagablePart> placeTarget(Battle& battle, const std::string& path, float range) {
  Object& target = Template::get(aiActorPath(path))
                       .instantiate(gun().pointToWorld(kForward * range), gun().rotation());
  // Snapping to the terrain would pull the target off the gun's line.
  for (const auto& component : target.components()) {
    if (component->type().name == "SnapOnTerrain") component->setEnabled(false);
  }
  target.get<Body>()->kinematic = true;
  target.findDescendant("FireControl")->destroy();
  battle.wait(Global::spawnGraceDamageTime + 1);
  return target.get<SimDamagablePart>();
}

TEST(Journey, ATankDrivesAimsByItsViewAndKnocksOutAnother) {
  Battle battle({.vehicle = "US_TANK_M3_STUART",
                 .type = AircraftType::tank,
                 .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  const Object& tank = Battle::player();

  holdKey(battle, "W", 4);
  // The product with forward() is signed, so rolling backwards would fail.
  EXPECT_GT(dot(tank.get<Body>()->velocity, tank.forward()), 10);
  battle.wait(5);

  holdKey(battle, "L", 0.5f);
  battle.wait(2);
  EXPECT_GT(angleBetween(gun().forward(), tank.forward()), 20);
  // The gun has left the hull's heading by more than 20 degrees, yet must agree with the view
  // within one.
  EXPECT_LT(angleBetween(gun().forward(), Camera::main()->object().forward()), 1);

  const Ref<SimDamagablePart> enemy = placeTarget(battle, "ground/Panzer_II", 40);
  Hands hands(Hands::Kind::Keys);
  hands.hold("Fire Button", true);
  battle.waitUntil([&] { return !enemy; }, 10, "the shells did not knock it out");
  battle.wait(2);
  // The target's own component is gone by now, but an object of this name must still be found.
  EXPECT_TRUE(Scene::find("NAZI_PANZER_2"));
}

TEST(Journey, ATankThatIsShelledFromBehindLosesItsEngine) {
  Battle battle({.vehicle = "US_TANK_M3_STUART",
                 .type = AircraftType::tank,
                 .difficulty = GameDiffMode::Hard});
  // The player has a spawn grace too, and the shelling must come after it.
  battle.wait(Global::spawnGraceDamageTime + 1);
  const Object& tank = Battle::player();
  // Casts a ray from 8 m out back towards the tank, passing over the armour layer, and damages
  // what it meets. It returns the speed after 2 s of driving, read before the pause. Two shells at
  // 0.3 of the health add up to 0.6, so the loss of total health alone would not stop it.
  const auto shell = [&](Vec3 from) {
    const RayHit hit = *Physics::raycast(tank.position() + from * 8.f, -from, 8,
                                         ~layers::kPassThroughMask & ~layerBit(layers::kArmour));
    hit.collider->sendUp("Damage", Vec2(0.3f * tank.get<SimDamagablePart>()->health_total, kAxis));
    holdKey(battle, "W", 2);
    const float speed = tank.get<Body>()->speed();
    battle.wait(4);
    return speed;
  };
  // The front is shelled first: the tank must still drive after that, which ties the later halt to
  // the hit from behind.
  EXPECT_GT(shell(tank.forward()), 4);
  EXPECT_LT(shell(-tank.forward()), 0.5f);
}

TEST(Journey, AGunnerRaisesHisGunByTheStickAndHitsWhatHeAimsAt) {
  Battle battle(
      {.vehicle = "US_AA_20MM_SINGLE", .type = AircraftType::aa, .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  holdKey(battle, "Up", 1);
  battle.wait(1);
  // An upward part of 0.3 is an elevation of about 17 degrees.
  EXPECT_GT(gun().forward().y, 0.3f);
  EXPECT_LT(angleBetween(gun().forward(), Camera::main()->object().forward()), 1);

  const Ref<SimDamagablePart> enemy = placeTarget(battle, "ground/AA_20mm_GERMAN", 60);
  Hands hands(Hands::Kind::Keys);
  hands.hold("Fire Button", true);
  battle.waitUntil([&] { return !enemy; }, 10, "the rounds did not destroy it");
}

struct Front {
  const char* map;
  const char* nation;
  int side;
};

// Runs the tests below once for each Front; the map names also become the test names.
class JourneyOnEachMap : public testing::TestWithParam<Front> {};

INSTANTIATE_TEST_SUITE_P(Journey, JourneyOnEachMap,
                         testing::Values(Front{"Terrain_Oahu2", "USA", kAllies},
                                         Front{"Terrain_Midway", "JAPAN", kAxis},
                                         Front{"Terrain_NewGuinea_v3_1943", "BRITISH", kAllies},
                                         Front{"Terrain_Stalingrad", "SOVIET", kAllies},
                                         Front{"Terrain_Hamburg", "GERMAN", kAxis}),
                         [](const auto& info) { return info.param.map; });

TEST_P(JourneyOnEachMap, ATankDrivesOff) {
  const Front& front = GetParam();
  Battle battle({.vehicle = front.side == kAllies ? "US_TANK_M3_STUART" : "NAZI_PANZER_2",
                 .type = AircraftType::tank,
                 .difficulty = GameDiffMode::Hard,
                 .side = front.side,
                 .map = front.map});
  holdKey(battle, "W", 8);
  battle.picture(std::string("tank_") + front.map);
  const Object& tank = Battle::player();
  EXPECT_GT(dot(tank.get<Body>()->velocity, tank.forward()), 7);
  // Above 0.9 the tank leans less than about 26 degrees, so it has not tipped over.
  EXPECT_GT(tank.up().y, 0.9f);
}

TEST_P(JourneyOnEachMap, APilotWhoChoseAnAirStartMansHisNationsGunOnTheGround) {
  const Front& front = GetParam();
  Battle battle({.difficulty = GameDiffMode::Hard, .side = front.side, .map = front.map});
  // Set before the script runs, so that the respawn menu works with this nation.
  GlobalPilotProfile::selectedCountry = front.nation;
  battle.run(R"(
    key M
    tap Respawn
    tap OK
    tap "Air start"
    tap "AA gun"
    wait 22)");
  battle.awaitControls();
  EXPECT_TRUE(contains(Battle::player().name(), front.nation)) << Battle::player().name();
  // Ground within 2 m below shows that the gun stands on it, despite the air start chosen earlier.
  EXPECT_TRUE(Physics::raycast(Battle::player().position(), -kUp, 2, layers::kGroundMask));

  holdKey(battle, "Up", 0.7f);
  battle.picture(std::string("gun_") + front.map);
  EXPECT_GT(gun().forward().y, 0.15f);
}

}  // namespace
}  // namespace skyrend
