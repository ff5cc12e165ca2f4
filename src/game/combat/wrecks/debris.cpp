/*
 * Two components for wreckage: one pushes and spins its body at the start, the other places camera
 * pivots after two seconds and ends in a splash on water.
 */
#include "game/combat/wrecks/debris.h"

#include "engine/physics/physics.h"
#include "game/combat/effects.h"
#include "game/core/layers.h"

namespace skyrend {

COMPONENT(ExplosionOnStart, FIELDS(maxExplosionForce, maxExplosionTorque));

void ExplosionOnStart::onStart() {
  constexpr float kRadius = 5;  // m
  Body& body = *get<Body>();
  body.addExplosionForce(maxExplosionForce, object().position(), kRadius);
  body.addLocalTorque(Vec3{randomRange(0, 1), randomRange(0, 1), randomRange(0, 1)} *
                      maxExplosionTorque);
}

COMPONENT(FragmentScript, FIELDS(cameraPivots, waterSplash), MESSAGES(SlowStart));

void FragmentScript::SlowStart() {
  // The position is read only now, so the pivots appear where the fragment has got to.
  for (const Template& pivot : cameraPivots) {
    placeEffect(pivot, object().position(), object().rotation());
  }
}

void FragmentScript::onCollisionEnter(const Collision& collision) {
  // A second contact before the removal takes effect would place another splash.
  if (collision.other.layer() != layers::kWater || object().doomed()) return;
  placeEffect(waterSplash, collision.points.front().position);
  object().destroy();
}

}  // namespace skyrend
