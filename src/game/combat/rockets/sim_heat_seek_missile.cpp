/*
 * Flies a guided missile from release to removal. "Fire" unhooks it, waits out the start delay and
 * sets the motor flag, without which the step does nothing. Each step then guides, pushes and
 * checks the age, in that order. A hit or old age ends in the same expiry, which leaves the object
 * alive briefly for its trail.
 */
#include "game/combat/rockets/sim_heat_seek_missile.h"

#include "engine/audio/audio_source.h"
#include "game/combat/aiming.h"
#include "game/combat/effects.h"
#include "game/combat/stores/weapon_hanger.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/show.h"

namespace skyrend {

namespace {

constexpr float kSafeTime = 1;    // s after ignition
constexpr float kLingerTime = 1;  // s for which its trail outlives it

}  // namespace

COMPONENT(SimHeatSeekMissile, BASE(Munition),
          FIELDS(guideMode, rocketMotorForce, maxSpeed, engineTime, engineStartDelay,
                 EngineStartDelay, trackDelay, maxPitchFOV, maxYawFOV, explosion, collidersToIgnore,
                 trailRender, myTarget, manuFactor, damagePlayerOnly, isArmed, rockEngineOn,
                 notIgnite, notLock, isExploded),
          MESSAGES(Fire, SetHeatSeekTarget, ClearHeatSeekTarget, SetSemiActiveTarget,
                   ClearSemiActiveTarget, SetObserverMode, SetSide),
          UNSENT(SetActiveTarget));

SimHeatSeekMissile::SimHeatSeekMissile() {
  mySide = kAllies;
  damage = 1000;
}

void SimHeatSeekMissile::onCreate() {
  show(trailRender, false);
  Collider& collider = *get<Collider>();
  collider.ignore(collidersToIgnore);
  collider.setEnabled(false);  // spares sweeping it along on the rail
}

void SimHeatSeekMissile::aimBeforeLaunch(GuideMethod method, Ref<Object> target) {
  // Targets are taken until ignition, thus also during the delay after release; from then on the
  // missile is on its own.
  if (guideMode == method && !rockEngineOn) myTarget = target;
}

void SimHeatSeekMissile::SetSemiActiveTarget(Ref<Object> target) {
  // No check of the motor here: the target can be changed or cleared in mid-flight as well.
  if (guideMode == GuideMethod::SemiActiveRadar) myTarget = target;
}

Routine SimHeatSeekMissile::Fire() {
  unhook(object());
  co_await seconds(engineStartDelay);
  // A percentage, drawn for every guidance method: a ratio of 10 makes about one missile in ten a
  // dud.
  notLock = randomRange(0, 100) <= Global::SemiActiveRadarMissileMalRatio;
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  show(trailRender, true);
  get<Collider>()->setEnabled(true);
  ignitionTime_ = Clock::precise();
  rockEngineOn = true;
}

void SimHeatSeekMissile::onStep() {
  if (!rockEngineOn) return;
  Body& body = *get<Body>();
  const float time = flightTime();
  if (time > trackDelay && myTarget && !notLock) {
    // Stays set when the target is lost later, so a missile that has guided once can still explode
    // on what it meets.
    isArmed = true;
    track(body);
  }
  if (time > EngineStartDelay) {
    if (body.speed() <= maxSpeed) {
      body.addLocalForce(kForward * rocketMotorForce);
    } else {
      broadcast("FadeSmokeParticle");
    }
  }
  if (time > engineTime) expire();
}

void SimHeatSeekMissile::track(Body& body) {
  // Lays the whole speed along the nose, so that turning the nose bends the path. The turn made
  // below takes effect on the velocity in the next step.
  body.velocity = object().forward() * body.speed();
  const Vec3 target = myTarget->position();
  const Bearing bearing = bearingOf(object(), target);
  // The field is halved to either side of the nose: with 25 degrees, a target 13 degrees off is
  // dropped, one at 12 is kept.
  if (std::abs(bearing.pitch) > maxPitchFOV / 2 || std::abs(bearing.yaw) > maxYawFOV / 2) {
    myTarget = nullptr;
  } else {
    // A share of 1 turns the nose fully at once. With a factor of 2 and a step of 0.02 s it would
    // close 4% of the remaining angle a step.
    turnTowards(object(), target, manuFactor == -1 ? 1 : Clock::kStep * manuFactor);
  }
}

void SimHeatSeekMissile::onTriggerEnter(Collider& other) {
  if (!isArmed || isExploded || flightTime() <= kSafeTime || passesThrough(other)) return;
  // The object outlives the hit by the linger time and may touch more colliders; this keeps it to
  // one explosion.
  isExploded = true;
  if (notIgnite) {
    rockEngineOn = false;
    return;
  }
  claim(other.object(), Reach::AlsoBelow);
  // With the default 1000 this gives 500 to 1200. The claim goes first, so that the owner is
  // already named when the damage arrives.
  hurt(other.object(), damage * randomRange(0.5f, 1.2f), Reach::Upwards,
       damagePlayerOnly ? Name("DamagePlayerOnly") : Name("Damage"));
  placeEffect(explosion, object().position());
  expire();
}

void SimHeatSeekMissile::expire() {
  // Past its engine time the missile comes here at each step until it is gone; only the first call
  // may fade the smoke and set the removal.
  if (std::exchange(expiring_, true)) return;
  broadcast("FadeSmokeParticle");
  object().destroyAfter(kLingerTime);
}

}  // namespace skyrend
