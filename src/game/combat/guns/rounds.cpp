/*
 * Decides what a round does on contact: whom it claims and hurts, which effect it shows and when
 * it ends. The bullets and the tank shell filter their contacts first and finish in burstOn, which
 * destroys the round. Solid tank shot is the exception at armour: it starts a routine that waits
 * for contacts behind the plate and strikes them together.
 */
#include "game/combat/guns/rounds.h"

#include "game/combat/effects.h"
#include "game/core/layers.h"
#include "game/core/sea_level.h"
#include "game/core/settings/global_graphics.h"

namespace skyrend {

COMPONENT(Round, BASE(Munition),
          FIELDS(bulletSpeed, recoil_Force, lifetime, isExplosive, splashOnTerrainSnow,
                 splashOnTerrain, splashOnMetal, splashOnWater, splashExplosive, tracerSmoke),
          MESSAGES(SetSide));

void Round::onCreate() {
  if (lifetime > 0) object().destroyAfter(lifetime);
  if (tracerSmoke && GlobalGraphics::simplifyGraphic == 1) tracerSmoke->setActive(false);
}

void Round::burstOn(const Collider& struck) {
  placeEffect(splashOn(struck), object().position());
  object().destroy();
}

// The order decides: an explosive burst overrides every surface, metal and whatever is not ground
// come before water, and snow without a template of its own falls back to plain terrain.
const Template& Round::splashOn(const Collider& struck) const {
  if (isExplosive) return splashExplosive;
  if (struck.material == "Metal (Instance)" || !isGround(struck)) return splashOnMetal;
  if (struck.layer() == layers::kWater) return splashOnWater;
  return struck.tag() == "SnowTerrain" && splashOnTerrainSnow ? splashOnTerrainSnow
                                                              : splashOnTerrain;
}

// Bullets

COMPONENT(SimBullet, BASE(Round));

void SimBullet::onTriggerEnter(Collider& other) {
  constexpr float kDamagePerMetreOfBlast = 240;
  if (passesThrough(other)) return;
  Object& part = other.object();
  const Vec3 centre = part.position();
  if (mySide != kObserverSide && !isGround(other)) {
    claim(part, Reach::Upwards);
    hurt(part, damage, Reach::Upwards);
  }
  if (isExplosive && !isGround(other)) {
    // The radius grows with the damage, 120 points reaching 0.5 m, and is measured from the struck
    // part's position, not from the bullet's.
    for (const Ref<Object> victim : victimsAround(centre, damage / kDamagePerMetreOfBlast)) {
      claim(*victim, Reach::AlsoBelow);
      hurt(*victim, damage, Reach::AlsoBelow);
    }
  }
  burstOn(other);
}

COMPONENT(SimBulletGravity, BASE(Round), MESSAGES(SetStartSpeed));

void SimBulletGravity::SetStartSpeed(float carrierSpeed) {
  // The carrier's speed is added along the round's own heading: 820 m/s from a carrier at 30 m/s
  // gives 850.
  get<Body>()->velocity = object().forward() * (carrierSpeed + bulletSpeed);
}

void SimBulletGravity::onTriggerEnter(Collider& other) {
  if (passesThrough(other)) return;
  claim(other.object(), Reach::Upwards);
  if (mySide != kObserverSide) hurt(other.object(), damage, Reach::Upwards);
  burstOn(other);
}

// Tank shells

COMPONENT(SimBulletTank, BASE(Round), FIELDS(armorHitOnce), MESSAGES(SetStartSpeed, ArmorHit));

// Moves with the speed before the loss. From 820 m/s it falls to 811.8 after one step and to about
// 300 after a hundred.
void SimBulletTank::onStep() {
  constexpr float kSpeedKept = 0.99f;  // each step
  object().translate(kForward * (bulletSpeed * Clock::kStep));
  bulletSpeed *= kSpeedKept;
}

void SimBulletTank::onTriggerEnter(Collider& other) {
  if (passesThrough(other) || other.tag() == "Player" || other.object().name() == "AimSpot") return;
  if (!isExplosive && other.layer() == layers::kArmour) {
    // The exchange sets the flag at the first plate, so further plates do not start a second
    // routine. From then on other contacts are queued instead of struck.
    if (!std::exchange(armorHitOnce, true)) send("ArmorHit");
  } else if (armorHitOnce) {
    behindArmour_.emplace_back(other);
    logInfo("{} Potential Damage: {}", behindArmour_.size(), other.object().name());
  } else {
    strike(other);
  }
}

Routine SimBulletTank::ArmorHit() {
  constexpr float kReach = 15;            // m
  constexpr float kStandOff = 0.5f;       // m; it touches the plate, and a ray must start outside
  constexpr float kCheckInterval = 0.1f;  // s
  const Vec3 heading = object().forward();
  const auto plate = Physics::raycast(object().position() - heading * kStandOff, heading, kReach,
                                      layerBit(layers::kArmour));
  if (!plate) co_return;

  // A head-on hit gives 90 degrees, and one 30 degrees off the plate's normal gives 60. The angle
  // only feeds the log lines; the damage does not depend on it.
  const float alpha = 90 - angleBetween(plate->normal, -heading);
  logInfo("Bullet hit alpha: {}", alpha);
  logInfo("Reflect energy factor: {}", cosDeg(alpha));
  logInfo("Attack energy factor: {}", sinDeg(alpha) * bulletSpeed / initialSpeed_);

  // Held relative to the sea-level origin and rebuilt from it after the waits, so a shift of that
  // origin in between does not displace the point.
  const Vec3 entry = fromSeaLevel(plate->point);
  while (behindArmour_.empty()) co_await seconds(kCheckInterval);
  // The shell has flown on during the waits; it is put back so that the impact effects appear at
  // the plate.
  object().setPosition(seaLevelOrigin() + entry);
  for (const Ref<Collider> collider : behindArmour_) {
    // A collider noted earlier may have been destroyed during the wait.
    if (!collider) continue;
    logInfo("Penetrated Hit Damage: {}", collider->object().name());
    strike(*collider);
  }
  object().destroy();
}

void SimBulletTank::strike(Collider& struck) {
  // The claim is made even for ground or an observer's shell; only the damage is held back.
  claim(struck.object(), Reach::Upwards);
  if (mySide != kObserverSide && !isGround(struck)) hurt(struck.object(), damage, Reach::Upwards);
  burstOn(struck);
}

COMPONENT(SimBulletTracerController, FIELDS(goTracer), MESSAGES(SetTracer));
COMPONENT(SimBulletExplode);

}  // namespace skyrend
