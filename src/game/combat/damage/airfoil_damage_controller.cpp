/*
 * Turns hits on a part into lost wing area and, at half health or less, into the loss of its
 * control surface. ForceDamageControlSurface does the latter once until RePair: it tells the
 * aircraft, sheds the surface and zeroes the airfoil's control factors. The REMOTE_ messages only
 * shed the surface, on the part whose name they carry. RePair restores the factors and the wing
 * area saved at creation.
 */
#include "game/combat/damage/airfoil_damage_controller.h"

#include "engine/physics/body.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/effects.h"
#include "game/core/show.h"
#include "game/flight/aero/sim_airfoil.h"

namespace skyrend {

namespace {

constexpr float kControlLossHealth = 50;  // %

}  // namespace

COMPONENT(AirfoilDamageController,
          FIELDS(smoke, targetAirfoil, controlSurfacePivot, originalWingArea, isAI, controlDamaged),
          MESSAGES(Damage, ForceDamageControlSurface, REMOTE_ControlSurfaceDestroy,
                   REMOTE_ControlSurfaceDestroyNoSmoke, ControlSurfaceDestroy, RePair,
                   SetRigidbodyRef, SetAIAircraft));

void AirfoilDamageController::onCreate() {
  if (targetAirfoil) originalWingArea = targetAirfoil->wingArea;
}

void AirfoilDamageController::shrink(SimAirfoil& airfoil, float healthPercent) {
  // At 80% health a hit costs 80 / 400 = 0.2 m², at 40% only 0.1; the area never falls below zero.
  airfoil.wingArea = std::max(airfoil.wingArea - std::max(healthPercent, 0.f) / damageFactor, 0.f);
}

void AirfoilDamageController::Damage(Vec2 hit) {
  if (!isHarmful(hit) || hit.x == 0) return;
  const float health = get<PartialDamageController>()->myHealthPercentage;
  if (targetAirfoil) shrink(*targetAirfoil, health);
  if (health <= kControlLossHealth) ForceDamageControlSurface(true);
}

void AirfoilDamageController::ForceDamageControlSurface(bool withSmoke) {
  if (std::exchange(controlDamaged, true)) return;
  if (mainRigid_) {
    if (mainRigid_->object().tag() == "Player") StatTextManager::post("Control surface damaged");
    mainRigid_->send("ControlSurfaceDestroy", object().name(), withSmoke);
  }
  shedControlSurface(withSmoke);
  if (targetAirfoil) targetAirfoil->flaps_damage = targetAirfoil->control_damage = 0;
}

void AirfoilDamageController::REMOTE_ControlSurfaceDestroy(const std::string& part) {
  if (part == object().name()) shedControlSurface(true);
}

void AirfoilDamageController::REMOTE_ControlSurfaceDestroyNoSmoke(const std::string& part) {
  if (part == object().name()) shedControlSurface(false);
}

void AirfoilDamageController::shedControlSurface(bool withSmoke) {
  // Stored because the message carries only the pivot, while the routine needs the choice after
  // its wait.
  withSmoke_ = withSmoke;
  send("ControlSurfaceDestroy", controlSurfacePivot);
}

Routine AirfoilDamageController::ControlSurfaceDestroy(Ref<Object> pivot) {
  co_await seconds(surfaceHangTime());
  // A surface that was hidden or destroyed in the meantime throws off no copy.
  if (!pivot || !pivot->active()) co_return;
  throwOffCopy(*pivot, mainRigid_ ? mainRigid_->velocity : Vec3());
  const Ref<Object> parent = object().parent();
  if (withSmoke_ && parent) placedSmoke_ = smokeWhereLost(smoke, *pivot, *parent);
}

void AirfoilDamageController::RePair() {
  // A loss still waiting out its hang time would otherwise throw off the surface just repaired.
  stop("ControlSurfaceDestroy");
  controlDamaged = false;
  if (targetAirfoil) {
    targetAirfoil->flaps_damage = targetAirfoil->control_damage = 1;
    targetAirfoil->wingArea = originalWingArea;
  }
  show(controlSurfacePivot, true);
  if (placedSmoke_) placedSmoke_->destroy();
}

}  // namespace skyrend
