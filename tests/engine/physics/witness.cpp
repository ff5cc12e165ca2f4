/*
 * Records the collisions and triggers its object is told of, and passes steps and frames on to
 * hooks that a test may set. Two helpers spawn the level ground and the land that physics tests
 * stand on.
 */
#include "witness.h"

namespace skyrend {

COMPONENT(Witness);

void Witness::hear(const std::string& event, const Collider& other) {
  ++heard[event + " " + other.object().name()];
}

void Witness::onCollisionEnter(const Collision& collision) {
  // Kept from the first collision, so the test must come before ownPart is filled below.
  if (ownPart.empty()) impactVelocity = collision.relativeVelocity;
  hear("hit", collision.other);
  ownPart = collision.own.object().name();
  impact = collision.points.front();
}

void Witness::onTriggerEnter(Collider& other) {
  hear("enter", other);
  entered.push_back(other.object().name());
  if (whenEntering) whenEntering(other);
}

void Witness::onStep() {
  if (everyStep) everyStep();
}

void Witness::onFrame() {
  if (everyFrame) everyFrame();
}

Object& spawnGround() { return spawnYaml("{name: Ground, layer: 8, PlaneCollider: , Witness: }"); }

Object& spawnLand(const std::function<float(float x, float z)>& height) {
  auto field = std::make_shared<HeightField>(HeightField{101, 101, 20});
  // Rows run along x, with 101 samples from -1000 to 1000, both ends included, as the field's size
  // demands.
  for (float z = -1000; z <= 1000; z += 20) {
    for (float x = -1000; x <= 1000; x += 20) field->heights.push_back(height(x, z));
  }
  Object& land = spawnYaml("{name: Land, layer: 8, position: [-1000, 0, -1000]}");
  land.add<HeightFieldCollider>().field = field;
  return land;
}

}  // namespace skyrend
