/*
 * Tests rigid bodies and joints by running the scene and comparing positions and speeds with sums
 * worked out by hand. The AnyBody tests run twice, without and with a box collider, and expect the
 * same result both ways; the others build their own scenes. Physics goes in steps of 0.02 s while
 * frames come 60 to the second, so it matters whether a Witness callback is hooked to the step or
 * to the frame.
 */
#include "engine/physics/joints.h"
#include "witness.h"

namespace skyrend {
namespace {

/// A body with a solid collider is moved by Bullet, and one without by the engine itself.
class AnyBody : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) object.add<BoxCollider>();
  }

  static void runSteps(int count) {
    // Counts steps rather than frames, since a frame may bring no step: 5 steps take about 6
    // frames. It needs a running clock to end.
    for (const auto last = Clock::stepCount() + count; Clock::stepCount() < last;)
      Scene::runFrame();
  }

  Object& object = spawnYaml("{Body: {useGravity: false, angularDrag: 0}, Witness: }");
  Body& body = *object.get<Body>();
  Witness& witness = *object.get<Witness>();
};

INSTANTIATE_TEST_SUITE_P(Physics, AnyBody, testing::Bool(),
                         [](const auto& info) { return info.param ? "Solid" : "Bare"; });

TEST_P(AnyBody, DragIsARateThatMayExceedOneAndSpinIsCapped) {
  body.velocity = {100, 0, 0};
  body.drag = 10;
  body.angularVelocity = {0, 50, 0};
  body.angularDrag = 5;
  runSteps(5);
  // Each step divides the speed by 1 + 10 × 0.02 = 1.2, so 100 falls to 40.2 in five steps and
  // cannot turn negative. The spin of 50 is first capped to 7, then divided by 1.1 five times,
  // giving 4.35.
  EXPECT_NEAR(body.velocity.x, 100 / std::pow(1.2f, 5), 0.01f);
  EXPECT_NEAR(body.angularVelocity.y, 7 / std::pow(1.1f, 5), 0.01f);
}

TEST_P(AnyBody, TumblesWithoutAGyroscopicTerm) {
  body.inertia = Vec3(1, 5, 9);
  body.angularVelocity = {2, 3, 1};
  Scene::runFor(2);
  // With unequal inertias a gyroscopic term would make the spin wander between the axes; here it
  // must stay as it was set.
  EXPECT_TRUE(isNear(body.angularVelocity, {2, 3, 1}));
}

TEST_P(AnyBody, AForceActsForOneStepAboutTheCentreOfMass) {
  body.mass = 10;
  body.inertia = Vec3(4);
  body.centerOfMass = Vec3(0, 0, 1);
  // 100 N for 0.02 s on a mass of 10 gives 0.2 m/s. The arm from the mass centre is 3 - 1 = 2, so
  // the torque is -200 about x, and -200 × 0.02 / 4 = -1. The other nine steps add nothing.
  body.addForceAt({0, 100, 0}, {0, 0, 3});
  runSteps(10);
  EXPECT_TRUE(isNear(body.velocity, {0, 0.2f, 0}));
  EXPECT_TRUE(isNear(body.angularVelocity, {-1, 0, 0}));
}

TEST_P(AnyBody, ForcesDoNotPileUpInAPause) {
  witness.everyFrame = [&] { body.addForce({50, 0, 0}); };
  Clock::setScale(0);
  Scene::runFor(1);
  Clock::setScale(1);
  witness.everyFrame = {};
  runSteps(2);
  // One force of 50 for one step gives a mass of 1 a speed of 1; the sixty added during the paused
  // second would give 60.
  EXPECT_LE(body.velocity.x, 1.001f);
}

TEST_P(AnyBody, FeelsItsChangeOfVelocityInEachStepLessGravity) {
  EXPECT_EQ(body.feltAcceleration(), Vec3());
  body.mass = 2;
  witness.everyStep = [&] { body.addForce({20, 0, 0}); };
  runSteps(3);
  body.velocity.z += 100;  // by the game, between steps
  runSteps(1);
  // The force gives 20 / 2 = 10, and a body that gravity does not pull feels kGravity upward, as
  // if held up. Counted as a force, the written 100 m/s would show as 100 / 0.02 = 5000 along z.
  EXPECT_TRUE(isNear(body.feltAcceleration(), {10, kGravity, 0}));
  body.velocity.z += 100;
  EXPECT_TRUE(isNear(body.feltAcceleration(), {10, kGravity, 0}));

  body.useGravity = true;
  runSteps(1);
  EXPECT_TRUE(isNear(body.feltAcceleration(), {10, 0, 0}));
  body.setEnabled(false);
  EXPECT_TRUE(isNear(body.feltAcceleration(), {10, 0, 0}));
  body.setEnabled(true);
  EXPECT_TRUE(isNear(body.feltAcceleration(), {10, 0, 0}));

  body.kinematic = true;
  runSteps(1);
  EXPECT_EQ(body.feltAcceleration(), Vec3());
}

TEST_P(AnyBody, MassCentreAndFrozenAxesChangeInFlight) {
  body.velocity = {3, 0, 3};
  body.angularVelocity = {0, 1, 0};
  body.useGravity = true;
  body.frozen = freeze::kPositionX | freeze::kPositionY | freeze::kRotationY;
  Scene::runFor(0.5f);
  body.centerOfMass = Vec3(5, 0, 0);
  Scene::runFor(0.5f);
  EXPECT_TRUE(isNear(object.position(), {0, 0, 3}));
  EXPECT_TRUE(isNear(object.forward(), kForward));

  body.frozen = freeze::kNone;
  body.useGravity = false;
  body.mass = 2;
  // The blast is 1 m to the left with a radius of 2, so half of the 200 acts: 100 × 0.02 / 2 = 1
  // m/s. The earlier x speed of 3 is gone because that axis was frozen.
  body.addExplosionForce(200, body.worldCenterOfMass() - kRight, 2);
  runSteps(1);
  EXPECT_TRUE(isNear(body.velocity, {1, 0, 3}));
}

TEST_P(AnyBody, IsDrawnInEvenStridesAndIsExactInsideAStep) {
  body.velocity = {0, 0, 60};
  Scene::runFrame();
  // The drawn position lies part of the way to the latest step, so the rest of that stride is
  // added. For example, at z = 1 and a fraction of 5/6 it is 1 + 1.2 / 6 = 1.2.
  float inStep = object.position().z + 60 * Clock::kStep * (1 - Clock::stepFraction());
  witness.everyStep = [&] {
    EXPECT_NEAR(object.position().z, std::exchange(inStep, inStep + 1.2f), 1e-3f);
  };
  for (int frame = 2; frame < 30; ++frame) {
    Scene::runFrame();
    EXPECT_NEAR(object.position().z, static_cast<float>(frame), 1e-3f);
  }
}

TEST_P(AnyBody, WritingTheTransformMovesItAndCostsNoSpeed) {
  body.velocity = {0, 0, 60};
  // This adds to the drawn position, which can lag behind the body. The body must move by the same
  // metre and not be set back to the drawn place, or z would fall short of 60.
  witness.everyFrame = [&] { object.setPosition(object.position() + kRight); };
  Scene::runFor(1);
  EXPECT_TRUE(isNear(object.position(), {60, 0, 60}, 0.01f));

  witness.everyFrame = {};
  Scene::runFrame();
  object.setPose({5, 6, 7}, fromEuler(0, 90, 0));
  body.velocity = {};
  Scene::runFor(0.2f);
  EXPECT_TRUE(isNear(object.position(), {5, 6, 7}));
  EXPECT_TRUE(isNear(object.forward(), kRight));
}

TEST(Physics, AChildThatGainsABodyFallsAwayFromWhereItWas) {
  Object& aircraft = spawnYaml(R"(
    Body: {useGravity: false, velocity: [0, 0, 150]}
    BoxCollider:
    children: [{name: Wing, position: [4, 0, 0], BoxCollider: }])");
  Object& wing = aircraft.child(0);
  // 0.55 s is 27.5 steps, so the wing is taken off between two steps, where the drawn and the
  // stepped place differ.
  Scene::runFor(0.55f);
  EXPECT_NEAR(aircraft.get<Body>()->localCenterOfMass().x, 2, 1e-3f);

  wing.add<Body>().velocity = aircraft.get<Body>()->velocity;
  Scene::runFor(1);
  // Half of 9.81 × 1² is 4.9 m of fall, seen from an aircraft that has no gravity and keeps the
  // same forward speed.
  EXPECT_TRUE(isNear(wing.localPosition(), {4, -4.9f, 0}, 0.2f));
  EXPECT_EQ(aircraft.get<Body>()->localCenterOfMass(), Vec3());

  wing.get<Body>()->destroy();
  Scene::runFor(1);
  EXPECT_EQ(wing.get<Collider>()->body(), aircraft.get<Body>());
  EXPECT_TRUE(isNear(wing.localPosition(), {4, -4.9f, 0}, 0.3f));
}

TEST(Physics, AKinematicBodyFollowsItsTransformAndCarriesWhatLiesOnIt) {
  Object& deck = spawnYaml("{Body: , BoxCollider: {size: [20, 1, 20]}, Witness: }");
  deck.get<Body>()->kinematic = true;
  deck.get<Witness>()->everyStep = [&] { deck.translate({0, 0, 2 * Clock::kStep}); };
  Object& crate = spawnYaml("{position: [0, 1, 0], Body: , BoxCollider: }");
  Scene::runFor(3);
  EXPECT_TRUE(isNear(deck.position(), {0, 0, 6}, 0.05f));
  // The test never sets this speed; it follows from the transform, which moves 0.04 m in each 0.02
  // s.
  EXPECT_TRUE(isNear(deck.get<Body>()->velocity, {0, 0, 2}, 0.01f));
  EXPECT_TRUE(isNear(crate.get<Body>()->velocity, {0, 0, 2}, 0.05f));
}

TEST(Physics, TheSameStartGivesTheSameHeap) {
  const auto tumble = [] {
    spawnLand([](float x, float z) { return sinDeg(x * 5) + cosDeg(z * 7); });
    RandomStream random(3);
    std::vector<Object*> crates;
    for (int i = 0; i < 20; ++i) {
      crates.push_back(&spawnYaml("{Body: , BoxCollider: }"));
      crates.back()->setPosition(random.insideUnitSphere() * 2.f + kUp * 6.f);
    }
    Scene::runFor(2);
    std::vector<Vec3> places;
    for (const Object* crate : crates) places.push_back(crate->position());
    // Empties the scene so that the second run starts as the first did. The positions have to be
    // copied out before this, while the crates exist.
    Scene::shutDown();
    return places;
  };
  const auto first = tumble();
  EXPECT_EQ(first, tumble());
}

// Joints

const char* const kProbedAircraft = R"(
  position: [0, 50, 0]
  Body: {mass: 3000, useGravity: false}
  BoxCollider: {size: [2, 2, 8]}
  children: [{name: Probe, Body: , FixedJoint: {connectedBody: .., breakForce: 1500}, Witness: }])";

TEST(Joints, AFixedJointOutlastsWritesShiftsAndPausesButNotACrash) {
  spawnLand([](float, float) { return 0; });
  Object& aircraft = spawnYaml(kProbedAircraft);
  Object& probe = aircraft.child(0);
  Body& body = *aircraft.get<Body>();
  const std::function<void()> upsets[] = {
      [&] {
        // Only the aircraft is given the speed. Pulling a probe of mass 1 up to it in one step
        // would take 200 / 0.02 = 10000 N, far over the 1500 at which the joint breaks, so the
        // probe must come along without loading the joint.
        body.velocity = {0, 0, 200};
      },
      [&] {
        Scene::shiftOrigin({500, -30, -500});
      },
      [&] {
        aircraft.setPose({500, 20, -500}, fromEuler(0, 120, 0));
      },
      [&] { body.frozen = freeze::kAll; },
      [&] { body.frozen = freeze::kNone, body.centerOfMass = Vec3(0, 0, 1); },
  };
  for (const auto& upset : upsets) {
    upset();
    Scene::runFor(0.25f);
    ASSERT_TRUE(probe.get<FixedJoint>());
    EXPECT_TRUE(isNear(probe.localPosition(), {}, 0.01f));
  }
  body.velocity = {0, -120, 0};
  Scene::runFor(1);
  EXPECT_FALSE(probe.get<FixedJoint>());
  EXPECT_EQ(probe.get<Witness>()->heard["break"], 1);
}

TEST(Joints, AStoreWeighsOnItsCarrierUntilItsJointIsRemoved) {
  Object& aircraft = spawnYaml(R"(
    Body: {mass: 300, useGravity: false}
    children: [{Body: {mass: 100}, FixedJoint: {connectedBody: ..}}])");
  Scene::runFor(1);
  // The weight of the store's 100 has to move 400 in all, which gives a quarter of gravity.
  EXPECT_NEAR(aircraft.get<Body>()->velocity.y, -kGravity / 4, 0.05f);
  aircraft.child(0).get<Joint>()->destroy();
  Scene::runFor(1);
  EXPECT_NEAR(aircraft.get<Body>()->velocity.y, -kGravity / 4, 0.1f);
  EXPECT_NEAR(aircraft.child(0).localPosition().y, -4.9f, 0.3f);
}

TEST(Joints, ASpringSagsByItsLoadAndAStiffRopeHoldsItsLength) {
  Object& beam = spawnYaml(R"(
    Body: {kinematic: true}
    children:
      - {Body: {mass: 2}, SpringJoint: {connectedBody: .., spring: 100, damper: 20}}
      - {Body: {mass: 500}, SpringJoint: {connectedBody: .., spring: 1e7, maxDistance: 5}})");
  Scene::runFor(0.5f);
  EXPECT_NEAR(beam.child(1).get<Body>()->velocity.y, -kGravity / 2, 0.1f);
  Scene::runFor(3);
  EXPECT_NEAR(beam.child(0).position().y, -2 * kGravity / 100, 0.01f);
  // The load stretches the rope by only 500 × 9.81 / 1e7 = 0.0005 m. Such a spring swings at 141
  // rad/s, and 141 × 0.02 = 2.8 is over the 2 at which explicit stepping flies apart, so plain
  // spring forces would not hold here.
  EXPECT_NEAR(beam.child(1).position().y, -5, 0.01f);
}

TEST(Joints, AHingeMotorTurnsInDegreesASecondWithinItsForceAndItsLimits) {
  Object& wheel = spawnYaml(R"(
    Body: {kinematic: true}
    children:
      - position: [2, 0, 0]
        Body: {inertia: [10, 10, 10], angularDrag: 0}
        HingeJoint: {connectedBody: .., useMotor: true, targetVelocity: 90, motorForce: 10})")
                      .child(0);
  const Body& body = *wheel.get<Body>();
  Scene::runFor(1);
  // A motor force of 10 on an inertia of 10 gains 1 rad/s each second, so the target of 90
  // degrees, 1.57 rad/s, is reached before two seconds are over.
  EXPECT_NEAR(body.angularVelocity.x, 1, 0.03f);
  Scene::runFor(1);
  EXPECT_TRUE(isNear(body.angularVelocity, {kPi / 2, 0, 0}, 0.01f));
  EXPECT_TRUE(isNear(wheel.position(), {2, 0, 0}, 0.01f));

  const Quat before = wheel.rotation();
  // The wheel has turned some 109 degrees by now, yet the limit of 30 is counted from where it
  // stands when limits come on.
  wheel.get<HingeJoint>()->useLimits = true;
  wheel.get<HingeJoint>()->maxAngle = 30;
  Scene::runFor(2);
  EXPECT_NEAR(angleBetween(before, wheel.rotation()), 30, 2.5f);
}

// A slab of a wing's size that lands hard and slides and spins on flat land, stays on it and comes
// to rest.
TEST(Physics, ASlabThatLandsHardOnFlatLandSlidesToRestOnIt) {
  auto field = std::make_shared<HeightField>(HeightField{51, 51, 20});
  field->heights.assign(51 * 51, 12);
  // Fifty cells of 20 m span 1000 m, so this corner position centres the land on the origin.
  spawnYaml("{position: [-500, 0, -500]}").add<HeightFieldCollider>().field = field;
  for (int drop = 0; drop < 24; ++drop) {
    SCOPED_TRACE(drop);
    Object& slab = spawnYaml("{Body: , BoxCollider: {size: [2.9, 0.58, 2.9]}}");
    const float turn = static_cast<float>(drop) * 15;
    slab.setPosition({0, 20, 0});
    slab.setEuler({turn * 0.7f, turn, turn * 0.3f});
    Body& body = *slab.get<Body>();
    // Each drop turns the course by another 15 degrees, and the slab with it, so 24 drops cover
    // the circle.
    body.velocity = {30 * cosDeg(turn), -33, 30 * sinDeg(turn)};
    body.angularVelocity = {1, 2, 0.5f};
    float lowest = 1e9f;
    for (int second = 0; second < 12; ++second) {
      Scene::runFor(1);
      lowest = std::min(lowest, slab.position().y);
    }
    EXPECT_GT(lowest, 12) << "it sank into the land";
    EXPECT_TRUE(body.resting()) << "it still moves at " << length(body.velocity) << " m/s";
    slab.destroy();
    Scene::settle();
  }
}

}  // namespace
}  // namespace skyrend
