/*
 * Downs an aircraft once: some time after a hit it reads the health, and at or below the minimum
 * it starts the fire, fails the engines and throws off a wing or the tail. Locally drawn losses
 * and parts named by a message both go through PlaneDamageSync, which reports them upwards before
 * acting. PlanePartDamage is a milder path that only shrinks one airfoil according to the present
 * health. goDown and its timers rely on Damage having checked simDamagable.
 */
#include "game/combat/damage/sim_plane_damage.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/combat/damage/airfoil_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/layers.h"
#include "game/core/removal.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/flight/aero/sim_airfoil.h"

namespace skyrend {

namespace {

constexpr float kDowningDelay = 0.5f;  // s after the hit
constexpr float kAlarmPause = 10;      // s
constexpr float kPieceMass = 500;      // kg

}  // namespace

COMPONENT(SimPlaneDamage,
          FIELDS(smokeFlames, leftWings, rightWings, Elevators, Engines, leftWingRenders,
                 rightWingRenders, rearFuseRenders, simDamagable, alarm, minimumHealth, isExploded),
          MESSAGES(Damage, PlaneDamageSync, PlanePartDamage, RandomPlaneDamage, BurnUpdate,
                   DelayAction));

Routine SimPlaneDamage::Damage() {
  if (!simDamagable) co_return;
  // Health is read after the wait, so other hits within that half second count as well.
  co_await seconds(kDowningDelay);
  // goDown sets isDestroyed for 10 s, which keeps the alarm from restarting at each hit. Once
  // DelayAction clears it, a hit sounds the alarm again, while isExploded keeps the rest from
  // repeating.
  if (simDamagable->health_percent > minimumHealth || simDamagable->isDestroyed) co_return;
  get<Body>()->angularDrag = 0;
  if (alarm) alarm->play();
  if (!std::exchange(isExploded, true)) goDown();
}

void SimPlaneDamage::goDown() {
  simDamagable->isDestroyed = true;
  callAfter("DelayAction", kAlarmPause);
  repeat("BurnUpdate", 1, 1);
  broadcast("Explode");
  broadcast("TouchTap", "tapJettison");
  if (object().tag() != "Player") {
    object().setLayer(layers::kDefault);
    object().setTag("Untagged");
  }
  markAsDowned(object());
  PlaneDamageSync("ShowSmoke");
  for (const Ref<Object> engine : Engines) {
    if (engine) engine->send("EngineFailed");
  }
  RandomPlaneDamage();
}

void SimPlaneDamage::DelayAction() { simDamagable->isDestroyed = false; }

void SimPlaneDamage::BurnUpdate() {
  // This is taken from the health directly, not dealt as a hit, so health_percent does not change
  // here. With a health_total of 200 each call takes 2 to 10.
  simDamagable->health -= simDamagable->health_total * randomRange(0.01f, 0.05f);
}

void SimPlaneDamage::RandomPlaneDamage() {
  PlaneDamageSync(pickAtRandom<std::string>({"LeftWing", "RightWing", "RearFuse"}));
}

void SimPlaneDamage::PlaneDamageSync(const std::string& part) {
  sendUp("PlaneDamageSyncNET", part);
  if (part == "LeftWing") breakOff(leftWings, leftWingRenders);
  if (part == "RightWing") breakOff(rightWings, rightWingRenders);
  if (part == "RearFuse") breakOff(Elevators, rearFuseRenders);
  if (part == "ShowSmoke") attachEffects(smokeFlames, object());
}

void SimPlaneDamage::breakOff(const std::vector<Ref<Object>>& surfaces,
                              const std::vector<Ref<Object>>& pieces) {
  show(surfaces, false);
  for (const Ref<Object> piece : pieces) {
    if (piece) piece->setLayerBelow(layers::kWheelsAndDebris);
    // The piece is given the aircraft's present velocity, so it starts off moving along with the
    // wreck.
    Utils::PartBreakOff(piece, kPieceMass, get<Body>()->velocity);
  }
}

void SimPlaneDamage::PlanePartDamage(const std::string& surface) {
  Ref<Object> carrier;
  if (surface == "LeftAil") carrier = pickAtRandom(leftWings);
  if (surface == "RightAil") carrier = pickAtRandom(rightWings);
  // Rudder and elevator share one list, so the loss of either may shrink any surface in it. An
  // unknown name leaves the carrier empty and changes nothing.
  if (surface == "Rudder" || surface == "Elevator") carrier = pickAtRandom(Elevators);
  const Ref<SimAirfoil> airfoil = carrier ? carrier->get<SimAirfoil>() : nullptr;
  if (airfoil && simDamagable) {
    AirfoilDamageController::shrink(*airfoil, simDamagable->health_percent);
  }
}

}  // namespace skyrend
