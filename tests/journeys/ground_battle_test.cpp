#include "builders/network_proxy.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "support/battle.h"
#include "support/hands.h"

namespace skyrend {
namespace {

void holdKey(Battle& battle, Name key, float seconds) {
  InputFeed::key(key, true);
  battle.wait(seconds);
  InputFeed::key(key, false);
}

Object& gun() { return *Battle::player().findDescendant("TurretPitch"); }

/// Holds it still where the player's gun points, disarmed, until its spawn grace is over.
Ref<SimDamagablePart> placeTarget(Battle& battle, const std::string& path, float range) {
  Object& target = Template::get(aiActorPath(path))
                       .instantiate(gun().pointToWorld(kForward * range), gun().rotation());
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
  EXPECT_GT(dot(tank.get<Body>()->velocity, tank.forward()), 10);
  battle.wait(5);

  holdKey(battle, "L", 0.5f);
  battle.wait(2);
  EXPECT_GT(angleBetween(gun().forward(), tank.forward()), 20);
  EXPECT_LT(angleBetween(gun().forward(), Camera::main()->object().forward()), 1);

  const Ref<SimDamagablePart> enemy = placeTarget(battle, "ground/Panzer_II", 40);
  Hands hands(Hands::Kind::Keys);
  hands.hold("Fire Button", true);
  battle.waitUntil([&] { return !enemy; }, 10, "the shells did not knock it out");
  battle.wait(2);
  EXPECT_TRUE(Scene::find("NAZI_PANZER_2"));
}

TEST(Journey, AGunnerRaisesHisGunByTheStickAndHitsWhatHeAimsAt) {
  Battle battle(
      {.vehicle = "US_AA_20MM_SINGLE", .type = AircraftType::aa, .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  holdKey(battle, "Up", 1);
  battle.wait(1);
  EXPECT_GT(gun().forward().y, 0.3f);
  EXPECT_LT(angleBetween(gun().forward(), Camera::main()->object().forward()), 1);

  const Ref<SimDamagablePart> enemy = placeTarget(battle, "ground/AA_20mm_GERMAN", 60);
  Hands hands(Hands::Kind::Keys);
  hands.hold("Fire Button", true);
  battle.waitUntil([&] { return !enemy; }, 10, "the rounds did not destroy it");
}

}  // namespace
}  // namespace skyrend
