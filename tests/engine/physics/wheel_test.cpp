/*
 * Drives a 1000 kg car on four wheel colliders over level ground, a slope and a moving deck, and
 * checks the motion against hand-worked mechanics. The fixture spawns the car alone. A test then
 * adds what lies under it, sets torques on the wheels and lets the scene run before it measures.
 */
#include "engine/physics/wheel_collider.h"
#include "witness.h"

namespace skyrend {
namespace {

class Wheels : public testing::Test {
 protected:
  void setAll(float WheelCollider::*field, float value) {
    for (const Ref<WheelCollider> wheel : wheels) (*wheel).*field = value;
  }

  Object& car = spawnYaml(R"(
    position: [0, 1, 0]
    Body: {mass: 1000}
    BoxCollider: {size: [2, 0.5, 4]}
    Witness:
    children:
      - {name: Wheel, position: [-1, 0, 1.5], WheelCollider: }
      - {name: Wheel, position: [1, 0, 1.5], WheelCollider: }
      - {name: Wheel, position: [-1, 0, -1.5], WheelCollider: }
      - {name: Wheel, position: [1, 0, -1.5], WheelCollider: })");
  Body& body = *car.get<Body>();
  std::vector<Ref<WheelCollider>> wheels = car.allBelow<WheelCollider>();
};

TEST_F(Wheels, CarryDriveSteerAndBrake) {
  spawnGround();
  Scene::runFor(3);
  EXPECT_NEAR(car.position().y, 0.5f + wheels[0]->restingDrop(), 0.01f);
  EXPECT_NEAR(wheels[0]->hubPosition().y, 0.5f, 0.01f);
  EXPECT_EQ(wheels[0]->groundHit().value().collider->layer(), 8);
  EXPECT_EQ(car.get<Witness>()->ownPart, "Wheel");
  // Three seconds hold 150 steps, so four wheels report about 600 rests; 400 leaves time for the
  // car to settle.
  EXPECT_GT(car.get<Witness>()->heard["rest Ground"], 400);

  setAll(&WheelCollider::motorTorque, 250);
  Scene::runFor(4);
  // The wheels push with 4 * 250 / 0.5 = 2000 N, which is 2 m/s² for 1000 kg, less 0.02 of gravity
  // for rolling.
  EXPECT_NEAR(body.velocity.z, 4 * (2 - 0.02f * kGravity), 0.3f);
  EXPECT_NEAR(wheels[0]->rpm(), body.velocity.z / kPi * 60, 3);

  setAll(&WheelCollider::motorTorque, 0);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
  Scene::runFor(2);
  // Speed over yaw rate is the turning radius: 3 m between the axles over tan 10° gives about 17
  // m.
  EXPECT_NEAR(body.speed() / body.angularVelocity.y, 3 / tanDeg(10), 3);

  setAll(&WheelCollider::brakeTorque, 1000);
  Scene::runFor(3);
  EXPECT_LT(body.speed(), 0.02f);
}

TEST_F(Wheels, StayParkedOnASlopeWhileTheOriginShifts) {
  Object& land = spawnLand([](float x, float z) { return (x + z) * 0.06f; });
  setAll(&WheelCollider::brakeTorque, 500);
  Scene::runFor(5);
  // Measured from the land, because a shift of the origin moves both.
  const Vec3 parked = car.position() - land.position();
  for (const Vec3 shift : {Vec3(500, 0, 0), Vec3(0, -500, 0), Vec3(-300, 800, 500)}) {
    Scene::shiftOrigin(shift);
    // Read before the next step, so the stored hit itself has to move with the shift.
    EXPECT_LT(distance(wheels[0]->groundHit().value().point, car.position()), 3);
    Scene::runFor(10);
  }
  EXPECT_TRUE(isNear(car.position() - land.position(), parked, 0.02f));
}

TEST_F(Wheels, RideAMovingDeck) {
  Object& ship = spawnYaml(R"(
    position: [0, -1, 0]
    layer: 8
    Body: {mass: 2e7, useGravity: false, velocity: [5, 0, 12]}
    BoxCollider: {size: [30, 2, 200]})");
  // The deck's top lies at height 0, and the car starts at the ship's speed so that it need not
  // slide first.
  body.velocity = ship.get<Body>()->velocity;
  setAll(&WheelCollider::brakeTorque, 500);
  Scene::runFor(20);
  EXPECT_TRUE(isNear(horizontal(car.position() - ship.position()), {}, 0.1f));
  EXPECT_NEAR(wheels[0]->rpm(), 0, 0.5f);
}

}  // namespace
}  // namespace skyrend
