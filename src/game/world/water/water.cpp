/*
 * Moves the sea's surface along with the camera, scrolls its textures and pushes floating bodies
 * up. The three components don't call one another, but the first and the last both measure from
 * heightOfSea, and each keeps its own reference to the "SeaLevel" object.
 */
#include "game/world/water/water.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace skyrend {
namespace {

// Searches by tag until the object is found, then reuses the caller's reference. Without such an
// object the sea lies at 0.
float heightOfSea(Ref<Object>& seaLevel) {
  if (!seaLevel) seaLevel = Scene::findTagged("SeaLevel");
  return seaLevel ? seaLevel->position().y : 0;
}

}  // namespace

// After the cameras have moved.
COMPONENT(WaterFollowPlayer, FIELDS(fixedAltitude), ORDER(100));

void WaterFollowPlayer::onLateFrame() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  object().setPosition(horizontal(camera->object().position()) +
                       kUp * (heightOfSea(seaLevel) + fixedAltitude));
}

COMPONENT(WaterAnimate2, FIELDS(waterTextureName1, waterTextureName2, waterBumpName1,
                                waterBumpName2, water1Speed, water2Speed));

void WaterAnimate2::onFrame() {
  const Ref<Renderer> renderer = get<Renderer>();
  if (!renderer || !renderer->material) return;
  Material& water = *renderer->material;
  water.setTextureOffset(waterTextureName1, Clock::now() * water1Speed);
  water.setTextureOffset(waterTextureName2, Clock::now() * water2Speed);
  water.setTextureOffset(waterBumpName1, -Clock::now() * water1Speed);
  water.setTextureOffset(waterBumpName2, -Clock::now() * water2Speed);
}

COMPONENT(WaterPhysics, FIELDS(tCG, waterLevel, floatHeight, bounceDamp, buoyancyCentreOffset));

// Once a step and not once a frame: frames outnumber steps, and their forces would come in jolts.
void WaterPhysics::onStep() {
  Body& body = *get<Body>();
  if (tCG) body.centerOfMass = tCG->localPosition();
  const Vec3 actionPoint = object().position() + object().directionToWorld(buoyancyCentreOffset);
  // Grows with depth and has no upper limit. With floatHeight 2 and the water at 0, a point at 1
  // gives 0.5, at 0 gives 1 and at -2 gives 2.
  const float forceFactor = 1 - (actionPoint.y - heightOfSea(seaLevel) - waterLevel) / floatHeight;
  if (forceFactor <= 0) return;
  body.addForceAt(kUp * (kGravity * body.mass * (forceFactor - body.velocity.y * bounceDamp)),
                  actionPoint);
}

}  // namespace skyrend
