/*
 * Breaks a part off its vehicle. Low health, an explosion, a parent part or another device leads
 * to BreakAway, which does its work once: it reports the break, swaps the visible objects, breaks
 * the child parts and lets the part fall. The part becomes debris at once, but stays attached to
 * its parent until SlowBreakFree a second later.
 */
#include "game/combat/damage/part_breakable_controller.h"

#include "engine/physics/physics.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/layers.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/flight/aero/sim_airfoil.h"

namespace skyrend {

namespace {

constexpr float kMass = 200;     // kg
constexpr float kLifetime = 60;  // s

}  // namespace

COMPONENT(PartBreakableController,
          FIELDS(willReportCrashWhenBreak, isBroken, isBreakWhenOnlyExplode, isAI, objectsToCarry,
                 objectsToHide, objectsToShow, childParts),
          MESSAGES(Damage, BreakAway, Explode, REMOTE_BreakAway, SetAIAircraft, SetRigidbodyRef,
                   LateEject, SlowBreakFree));

Ref<Object> PartBreakableController::unit() const {
  const Ref<PartialDamageController> part = get<PartialDamageController>();
  return part ? part->unit() : nullptr;
}

void PartBreakableController::Damage() {
  if (unit() && get<PartialDamageController>()->myHealthPercentage < maxBreakDamage)
    BreakAway(false);
}

void PartBreakableController::REMOTE_BreakAway(const std::string& part) {
  if (part != object().name()) return;
  // Set before the break so that reportBreak does not send "_BreakAway" out again for a break that
  // came in from outside.
  replayed_ = true;
  BreakAway(false);
}

void PartBreakableController::BreakAway(bool byExplosion) {
  if (const Ref<SimAirfoil> airfoil = get<SimAirfoil>()) airfoil->setEnabled(false);
  if (isBroken || (isBreakWhenOnlyExplode && !byExplosion)) return;
  // Set before any message goes out, so that a call coming back through a child or a listener
  // finds the part already broken.
  isBroken = true;

  const Ref<Object> vehicle = unit();
  if (vehicle && !byExplosion) reportBreak(*vehicle);
  if (willReportCrashWhenBreak && mainRigid_) {
    mainRigid_->broadcast("JettisonNow");
    markAsDowned(mainRigid_->object());
  }
  if (vehicle) {
    vehicle->broadcast("TurnOffFakeShadow");
    vehicle->broadcast("PlayBigDamageSound");
  }
  for (const Ref<Object> carried : objectsToCarry) {
    if (carried) carried->setParent(object());
  }
  show(objectsToHide, false);
  show(objectsToShow, true);
  for (const Ref<PartBreakableController> child : childParts) {
    if (child) child->BreakAway(byExplosion);
  }
  fallAway();
}

void PartBreakableController::reportBreak(Object& vehicle) {
  if (willReportCrashWhenBreak) {
    vehicle.send("CrashReport");
    // With a main body, BreakAway sends this message through it instead, so the load is told to
    // drop only once.
    if (!mainRigid_) vehicle.broadcast("JettisonNow");
    if (isAI) callAfter("LateEject", crewHesitation());
  }
  if (!replayed_) sendUp("_BreakAway", object().name());
}

void PartBreakableController::fallAway() {
  object().setLayer(layers::kWheelsAndDebris);
  // The rename has to follow reportBreak, which sends the old name. From here on, messages
  // addressed to that name no longer match.
  object().setName(object().name() + "_downed_part");
  if (!get<Body>()) {
    Body& body = object().add<Body>();
    body.mass = kMass;
    body.drag = randomRange(0.1f, 0.5f);
    // Starts with the vehicle's velocity; a new body would otherwise drop from a standstill.
    if (mainRigid_) body.velocity = mainRigid_->velocity;
  }
  object().getOrAdd<TimedDestroy>().ApplyTime(kLifetime);
  callAfter("SlowBreakFree", 1);
}

// By now the part has left the vehicle, so the report starts from there.
void PartBreakableController::LateEject() {
  // Found through the part's simDamage and not through its parent, so it still works after the
  // part has come loose.
  const Ref<Object> vehicle = unit();
  if (!vehicle) return;
  vehicle->broadcast("EjectNow");
  vehicle->sendUp("_EjectNow");
}

void PartBreakableController::onCollisionEnter(const Collision& collision) {
  if (collision.other.layer() == layers::kWater) object().destroy();
}

}  // namespace skyrend
