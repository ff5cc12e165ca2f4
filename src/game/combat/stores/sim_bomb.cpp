/*
 * A bomb hangs with its collider off until Fire frees it, arms it and notes the time. The first
 * contact that counts stores the layer and velocity, removes the body and leads to BombExplode, at
 * once or after the fuse. That does the damage, places the effect and any crater, and destroys the
 * bomb. A remote copy shows the burst but does no damage.
 */
#include "game/combat/stores/sim_bomb.h"

#include "engine/audio/audio_source.h"
#include "game/combat/effects.h"
#include "game/combat/stores/weapon_hanger.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"

namespace skyrend {

namespace {

constexpr float kEasyCarriedMass = 0.1f;  // kg
constexpr float kEasyDamageFactor = 0.625f;
constexpr float kClearanceTime = 1;     // s in which it cannot strike its carrier
constexpr float kFuseTime = 1;          // s
constexpr float kFinsBiteAfter = 0.5f;  // s
constexpr float kFinAuthority = 0.1f;   // a second
constexpr float kStepBack = 0.0275f;    // s of travel
constexpr float kReachFactor = 2;

}  // namespace

COMPONENT(SimBomb, BASE(Munition),
          FIELDS(damageRadius, Explosion_template, Water_Explosion_template, bombCrater,
                 collidersToIgnore, isTumble, isArmed, isRemote, isAI, ExplodeOnContact,
                 isIgnoreWater),
          MESSAGES(Fire, JettisonDrop, SetSide, SetInternalBombMount, SetRemoteMode,
                   SetObserverMode, SetAIAircraft, BreakFree, BombExplode),
          UNSENT(SetStartSpeedV3));

SimBomb::SimBomb() {
  mySide = kAllies;
  damage = 10000;
}

void SimBomb::onCreate() {
  // In Easy the carrier bears only 0.1 kg; Fire gives the bomb its own mass back.
  if (playingEasy()) trueMass_ = std::exchange(get<Body>()->mass, kEasyCarriedMass);
  Collider& collider = *get<Collider>();
  collider.ignore(collidersToIgnore);
  collider.setEnabled(false);
}

void SimBomb::SetInternalBombMount() { get<Body>()->drag = 0; }

void SimBomb::SetStartSpeedV3(float x, float y, float z) { get<Body>()->velocity = {x, y, z}; }

void SimBomb::Fire() {
  // Fire and JettisonDrop both end here, and only the first call counts, so the drop time is never
  // moved.
  if (dropTime_) return;
  dropTime_ = Clock::precise();
  isArmed = true;
  unhook(object());
  get<Collider>()->setEnabled(true);
  Body& body = *get<Body>();
  body.drag = 0;
  body.mass = trueMass_.value_or(body.mass);
  if (isTumble) body.addLocalTorque({randomRange(0, 20), randomRange(0, 100), 0});
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  callAfter("BreakFree", kClearanceTime);
}

void SimBomb::onFrame() {
  // The contact test must come before the body is fetched, because contact destroys the body while
  // a fused bomb still waits.
  if (!isArmed || isTumble || contactLayer_ || fallTime() <= kFinsBiteAfter) return;
  const Body& body = *get<Body>();
  if (body.kinematic) return;
  const Vec3 nose = blend(object().forward(), body.velocity, kFinAuthority * Clock::delta());
  object().setRotation(lookRotation(nose));
}

float SimBomb::fallTime() const {
  return dropTime_ ? static_cast<float>(Clock::precise() - *dropTime_) : 0;
}

bool SimBomb::isSetOffBy(const Collider& other) const {
  if (other.isTrigger()) return false;
  // Ground sets it off even in the first second, water only unless ignored. Anything else has to
  // wait until the bomb is clear of its carrier.
  if (isGround(other)) return other.layer() != layers::kWater || !isIgnoreWater;
  return fallTime() > kClearanceTime && !layers::inMask(other.layer(), layers::kPassThroughMask);
}

void SimBomb::onTriggerEnter(Collider& other) {
  if (!isArmed || contactLayer_ || !isSetOffBy(other)) return;
  // This also serves as the mark that the bomb has struck, so later contacts are ignored.
  contactLayer_ = other.layer();
  Body& body = *get<Body>();
  // Read before the body goes, as BombExplode needs it for the step back.
  contactVelocity_ = body.velocity;
  body.destroy();
  if (ExplodeOnContact) {
    BombExplode();
  } else {
    callAfter("BombExplode", kFuseTime);
  }
}

void SimBomb::BombExplode() {
  // It has stopped on the surface itself: the step back only lifts the burst clear of it.
  object().setPosition(object().position() - clampLength(contactVelocity_ * kStepBack, 1));
  if (!isRemote) blast();
  const bool splashes = contactLayer_ == layers::kWater && Water_Explosion_template;
  placeEffect(splashes ? Water_Explosion_template : Explosion_template, object().position());
  if (contactLayer_ == layers::kTerrain) leaveCrater();
  object().destroy();
}

void SimBomb::blast() const {
  constexpr LayerMask kSpared = layers::kGroundMask | layerBit(layers::kPropeller);
  const Vec3 centre = object().position();
  for (const auto collider :
       Physics::overlapSphere(centre, damageRadius * kReachFactor, ~kSpared)) {
    if (collider->isWheel()) continue;
    Object& victim = collider->object();
    // With 10000 damage a victim 50 m away takes 7500 and one at 100 m or beyond takes none. An
    // object tagged "ReLoad" takes the full damage wherever it is in the sphere.
    const float lost = victim.tag() == "ReLoad" ? 0 : lengthSquared(victim.position() - centre);
    if (!isAI) claim(victim, Reach::AlsoBelow);
    hurt(victim, std::max(damage - lost, 0.f), Reach::Upwards);
  }
}

void SimBomb::leaveCrater() const {
  // The ray starts a metre up, so that a burst at or just below the surface still finds the
  // terrain.
  const auto ground =
      Physics::raycast(object().position() + kUp, -kUp, kInfinity, layerBit(layers::kTerrain));
  if (!ground) return;
  placeEffect(bombCrater, ground->point,
              rotationBetween(kUp, ground->normal) * aboutAxis(kUp, randomRange(0, 360)));
}

COMPONENT(SimBombReduceDamageArcadeMode, FIELDS(simBomb));

void SimBombReduceDamageArcadeMode::onStart() {
  // 10000 becomes 6250, which also draws the edge of the damage in from 100 m to about 79 m.
  if (playingEasy()) simBomb->damage *= kEasyDamageFactor;
}

}  // namespace skyrend
