/*
 * Times whole frames of a scene with land, sea, aircraft and bullets built from bare colliders and
 * bodies, without the game's own objects. The world is built once per benchmark run, advanced by
 * the timed loop and then shut down.
 */
#include <benchmark/benchmark.h>

#include "engine/core.h"
#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"

namespace skyrend {
namespace {

constexpr float kSpread = 1500;  // m

void spawnWorld() {
  constexpr int kSamples = 513;
  auto field = std::make_shared<HeightField>(HeightField{kSamples, kSamples, 200});
  RandomStream random;
  for (int i = 0; i < kSamples * kSamples; ++i) field->heights.push_back(random.range(-50, 300));
  field->heights.front() = 3000;  // a peak, so that everything flies within the land's bounds
  Object& land = Scene::create("Land");
  // 513 samples at 200 m have 512 gaps, 102,400 m in all, so half of that centres the land on the
  // origin.
  land.setPosition({-51200, 0, -51200});
  land.add<HeightFieldCollider>().field = field;
  Scene::create("Sea").add<PlaneCollider>();
}

Body& addFlyingBody(Object& object, RandomStream& random, float speed) {
  // Scatters objects between 700 and 1,300 m up. With level velocity and no gravity they hold that
  // height until something touches them.
  object.setPosition(random.insideUnitSphere() * Vec3(kSpread, 300, kSpread) + kUp * 1000.f);
  Body& body = object.add<Body>();
  body.useGravity = false;
  body.velocity = normalized(horizontal(random.onUnitSphere())) * speed;
  return body;
}

void spawnAircraft(RandomStream& random) {
  Object& aircraft = Scene::create("Aircraft");
  Body& body = addFlyingBody(aircraft, random, 120);
  body.mass = 3000;
  // Ten boxes, at x from -5 to 4; the loop below adds three wheels, at -2, 0 and 2.
  for (float x = -5; x < 5; ++x) aircraft.addChild("Part", {x, 0, 0}).add<BoxCollider>();
  for (float x = -2; x <= 2; x += 2) aircraft.addChild("Wheel", {x, -1, 0}).add<WheelCollider>();
  aircraft.addChild("Propeller", {0, 0, 3}).add<SphereCollider>().setTrigger(true);
  // The probe has a body of its own, so that every aircraft also gives the solver a joint to hold.
  Object& probe = aircraft.addChild("Probe");
  probe.add<Body>();
  probe.add<FixedJoint>().connectedBody = body;
}

/// Physics alone, for one game frame.
void physicsFrame(benchmark::State& state) {
  RandomStream random;
  spawnWorld();
  for (int i = 0; i < state.range(0); ++i) spawnAircraft(random);
  for (int i = 0; i < state.range(1); ++i) {
    Object& bullet = Scene::create("Bullet");
    addFlyingBody(bullet, random, 820);
    bullet.add<SphereCollider>().projectile = true;
  }
  // The first frame after the spawning stays outside the timing.
  Scene::runFrame();
  for ([[maybe_unused]] const auto pass : state) Scene::runFrame();
  Scene::shutDown();
}

BENCHMARK(physicsFrame)
    ->ArgNames({"aircraft", "bullets"})
    ->Args({48, 0})
    ->Args({96, 0})
    ->Args({48, 2000})
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyrend
