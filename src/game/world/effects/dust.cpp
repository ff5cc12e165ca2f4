/*
 * Raises dust where something touches or blows on the ground. The ground carries
 * TerrainDirtEffect, and the other sources find a ground collider and broadcast a message to it
 * with the point. Collisions, wheels and propeller wash share one counter that thins them out,
 * while OneTimeDirt bypasses it. With simplified graphics the dust on the ground, from projectiles
 * and from propellers is off.
 */
#include "game/world/effects/dust.h"

#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/core/settings/global_graphics.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kWashHeight = 3;  // m

}  // namespace

COMPONENT(TerrainDirtEffect,
          FIELDS(dirt_factor_higher_less_dirt, contactDust, wheelDust, propellerDust),
          MESSAGES(WheelContactHit, PropWashHit, OneTimeDirt));

void TerrainDirtEffect::onStart() {
  // An even factor takes turns among an aircraft's two wheels or engines.
  if (std::fmod(dirt_factor_higher_less_dirt, 2.f) != 0) ++dirt_factor_higher_less_dirt;
  // Without contactDust the whole component goes, and wheel and propeller dust with it.
  if (GlobalGraphics::simplifyGraphic != 0 || !contactDust) destroy();
}

bool TerrainDirtEffect::isDue() {
  // Counts every call, including those that come to nothing. With factor 2 the calls return false,
  // false, true, and the count starts over.
  if (static_cast<float>(++counter) <= dirt_factor_higher_less_dirt) return false;
  counter = 0;
  return true;
}

void TerrainDirtEffect::onCollisionEnter(const Collision& collision) {
  if (!isDue()) return;
  // A collision counts as one event, but a due one raises dust at each of its contact points.
  for (const ContactPoint& point : collision.points) OneTimeDirt(point.position);
}

void TerrainDirtEffect::WheelContactHit(Vec3 point) {
  if (isDue() && wheelDust) wheelDust.instantiate(point);
}

void TerrainDirtEffect::PropWashHit(Vec3 dir, Vec3 hitPos) {
  if (isDue() && propellerDust) propellerDust.instantiate(hitPos, lookRotation(dir));
}

void TerrainDirtEffect::OneTimeDirt(Vec3 point) {
  if (contactDust) contactDust.instantiate(point);
}

COMPONENT(TerrainDirtEffectBullet, FIELDS(shock_wave_radius));

void TerrainDirtEffectBullet::onStart() {
  if (GlobalGraphics::simplifyGraphic != 0) return;
  // The ray goes straight down, so a burst higher than shock_wave_radius above the ground raises
  // nothing.
  const auto hit =
      Physics::raycast(object().position(), -kUp, shock_wave_radius, layers::kGroundMask);
  if (hit) hit->collider->broadcast("OneTimeDirt", hit->point);
}

COMPONENT(TerrainDirtEffectPropMultiEngine, FIELDS(aircraft, engines, act),
          MESSAGES(PlayerDestroyed));

void TerrainDirtEffectPropMultiEngine::onStart() {
  if (GlobalGraphics::simplifyGraphic != 0) destroy();
}

void TerrainDirtEffectPropMultiEngine::onFrame() {
  // hitGND must hold a collider, since the wash message goes to that very object.
  if (!act || !aircraft || aircraft->altitudeAGL >= kWashHeight || !aircraft->hitGND.collider)
    return;
  for (const auto engine : engines) {
    if (!engine) continue;
    // Ground speed adds at most 1, reached at 100. A stopped engine on a parked aircraft gives 0
    // and no dust, while rolling alone can be enough.
    const float strength =
        (engine->enginePercent + std::min(aircraft->fwdGndspeed, 100.f) / 100) * 16;
    if (strength <= 0.025f) return;
    Vec3 ground = engine->object().position();
    // Places the dust under the engine but at the height of the ground found for the aircraft, so
    // no ray per engine is needed.
    ground.y = aircraft->hitGND.point.y;
    aircraft->hitGND.collider->broadcast("PropWashHit", engine->object().forward(), ground);
  }
}

COMPONENT(SimRotorDust, FIELDS(terrainMask, maxDistance, dust));

void SimRotorDust::onFrame() {
  // The ray follows the rotor's own down direction, so a tilted rotor moves the ring sideways.
  const auto hit = Physics::raycast(object().position(), -object().up(), maxDistance, terrainMask);
  if (hit && hit->collider->material == "Metal (Instance)") return;
  // Moved before it is switched on, so the ring does not appear at its old place.
  if (hit) dust->setPosition(hit->point);
  dust->setActive(hit.has_value());
}

}  // namespace skyrend
