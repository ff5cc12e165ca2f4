// What leaves a pylon or a rocket pod.

#include "builders/geometry/mesh_shapes.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/store_model.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/combat/radar_warning_emitter.h"
#include "game/combat/rockets/sim_heat_seek_missile.h"
#include "game/combat/rockets/sim_rocket.h"
#include "game/combat/rockets/sim_rocket_engine.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/combat/stores/sim_torpedo.h"
#include "game/combat/stores/tv_guidance.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/flight/systems/sim_fuel_drop_tank.h"

namespace skyrend {

namespace {

void addNose(Object& root, float radius) {
  auto& collider = root.add<SphereCollider>();
  collider.radius = radius;
  collider.projectile = true;
}

// At the tail, half a length behind the middle, and hidden until something shows it.
Object& addTrail(Object& root, const StoreSheet& store) {
  return addHiddenEffect(root, "rocket_trail", -kForward * (store.length / 2));
}

SimBomb& addWarhead(Object& root, const StoreSheet& store) {
  addNose(root, store.diameter / 2);
  auto& bomb = root.add<SimBomb>();
  bomb.damage = store.damage;
  // A damage of 400 gives a radius of 10 m.
  bomb.damageRadius = std::sqrt(store.damage) / 2;  // it reaches just as far as it hurts
  bomb.ExplodeOnContact = true;
  bomb.Explosion_template = effect("explosion_ground");
  bomb.Water_Explosion_template = effect("explosion_water");
  bomb.bombCrater = effect("crater");
  root.add<SimBombReduceDamageArcadeMode>().simBomb = bomb;
  return bomb;
}

// `acceleration` becomes a force through the sheet's mass: 260 on a 50 kg rocket is 13000 N. The
// root needs its Body and the SimRocketEngine sits on a child, which also carries the trail and
// the sound.
void addMotor(Object& root, const StoreSheet& store, float acceleration, float burnTime) {
  Object& nozzle = root.addChild("Motor");
  auto& motor = nozzle.add<SimRocketEngine>();
  motor.mainRigid = root.get<Body>();
  motor.force = acceleration * store.mass;
  motor.duration = burnTime;
  motor.flameRender = addTrail(nozzle, store);
  motor.engineSoundFX = addSound(nozzle, "rocket_launch", 25);
}

void fitTorpedo(Object& root, const StoreSheet& store) {
  SimBomb& warhead = addWarhead(root, store);
  warhead.isIgnoreWater = true;
  // Both templates now name the water burst, so the land explosion that addWarhead chose is not
  // used.
  warhead.Explosion_template = warhead.Water_Explosion_template;
  auto& torpedo = root.add<SimTorpedo>();
  torpedo.simBomb = warhead;
  // Found on the root, so the mesh must have been painted on before this runs.
  torpedo.torpedoRender = root.get<MeshRenderer>();
  torpedo.waterImpactSplash = effect("impact_water");
  torpedo.waterTrail = addHiddenEffect(root, "wake", kUp * 0.3f);
  ParticleSystem& foam = *torpedo.waterTrail->get<ParticleSystem>();
  // Alters this torpedo's own copy of the wake: smaller puffs, laid three times as densely.
  foam.size *= 0.3f;
  foam.ratePerMetre *= 3;
}

// Both air-to-air kinds share one script; radar guidance changes its mode and adds an emitter that
// is linked to it. There is no SimBomb, so damage and explosion go to the missile itself.
void fitAirToAir(Object& root, const StoreSheet& store) {
  addNose(root, 1.5f);  // its proximity fuse
  addSound(root, "rocket_launch", 25);
  root.get<Body>()->useGravity = false;
  auto& missile = root.add<SimHeatSeekMissile>();
  if (store.kind == StoreKind::RadarGuided) {
    missile.guideMode = SimHeatSeekMissile::GuideMethod::SemiActiveRadar;
    auto& emitter = root.add<SimRWRTrans>();
    emitter.simHeatSeek = missile;
    emitter.isPlayerRadar = true;
  }
  missile.damage = store.damage;
  // In proportion to mass, so heavy and light missiles accelerate alike: 80 kg gives 12000.
  missile.rocketMotorForce = 150 * store.mass;
  missile.engineTime = 12;
  missile.trackDelay = 0.3f;
  missile.maxPitchFOV = missile.maxYawFOV = 60;
  missile.explosion = effect("explosion_air");
  missile.trailRender = addTrail(root, store);
}

void buildPodRocket(const StoreSheet& pod, Object& root) {
  addPainted(root, tinted(rod(-kForward * 0.5f, kForward * 0.5f, 0.035f), pod.paint));
  addNose(root, 0.5f);
  // Shown at once, because no engine script is given this trail to switch on.
  addTrail(root, pod).setActive(true);
  auto& rocket = root.add<SimRocket>();
  rocket.damage = pod.damage;
  rocket.damageRadius = 10;
  rocket.explosion = effect("explosion_air");
  root.add<TimedDestroy>().timeOut = 10;
}

void buildStore(const StoreSheet& store, Object& root) {
  // A pod's template is the single rocket that it fires, so the pod's own mesh and mass are not
  // used for it.
  if (store.kind == StoreKind::RocketPod) return buildPodRocket(store, root);
  addPainted(root, storeMesh(store));
  // Added before the switch, since addMotor and fitAirToAir look the Body up on the root.
  auto& body = root.add<Body>();
  body.mass = store.mass;
  body.centerOfMass = Vec3();
  // That of a thin rod about its middle, used for all three axes: 240 kg and 2 m give 80.
  body.inertia = Vec3(store.mass * square(store.length) / 12);
  body.angularDrag = 2;

  switch (store.kind) {
    case StoreKind::Bomb: addWarhead(root, store); break;
    case StoreKind::Napalm:
      addWarhead(root, store).isTumble = true;
      root.get<SimBomb>()->bombCrater = effect("burning_crater");
      // Takes back the drag set above, which would damp the tumbling.
      body.angularDrag = 0;
      break;
    case StoreKind::Torpedo: fitTorpedo(root, store); break;
    case StoreKind::Rocket:
      addWarhead(root, store);
      addMotor(root, store, 260, 5);
      break;
    case StoreKind::TvGuided:
      addWarhead(root, store);
      addMotor(root, store, 80, 8);
      root.add<SimTVGuided>();
      break;
    case StoreKind::RadarGuided:
    case StoreKind::HeatSeeker: fitAirToAir(root, store); break;
    case StoreKind::DropTank: {
      auto& tank = root.add<SimFuelDropTank>();
      tank.emptyWeight = store.mass;
      // The tank starts full, and the sheet's mass counts as its weight when empty.
      tank.maxFuel_L = tank.currentFuel_L = store.fuel;
      break;
    }
    // Already dealt with by the return at the top.
    case StoreKind::RocketPod: break;
  }
}

}  // namespace

RESOURCES(stores) {
  for (const std::string& code : weaponCodes("stores")) {
    // The path is read now, but the builder keeps only the code and looks the sheet up again
    // whenever it runs.
    Template::define(StoreSheet::of(code).path(),
                     [code](Object& root) { buildStore(StoreSheet::of(code), root); });
  }
}

}  // namespace skyrend
