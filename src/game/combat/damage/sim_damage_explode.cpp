/*
 * Arms itself some time after creation, then compares the acceleration the vehicle's body felt in
 * each step with a limit, and blows the vehicle up when that is passed. The step check and an
 * ExecuteExplode message from elsewhere share one path, which isExploded lets through once. For a
 * player's vehicle that path also removes the sights and the camera pivots.
 */
#include "game/combat/damage/sim_damage_explode.h"

#include "engine/physics/physics.h"
#include "game/cockpit/hud/gunsight_controller.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/surroundings.h"
#include "services/realtime/realtime.h"

namespace skyrend {

namespace {

constexpr float kArmingTime = 20;      // s
constexpr float kBreakForce = 1500;    // N on the probe
constexpr float kProbeMass = 1;        // kg
constexpr float kWreckLifetime = 300;  // s

}  // namespace

COMPONENT(SimDamageExplode, FIELDS(isAI, isExploded, act),
          MESSAGES(ExecuteExplode, SetAIAircraft, LateStart));

void SimDamageExplode::onCreate() { callAfter("LateStart", kArmingTime); }

// An explosion during the first 20 s leaves act false and vehicle_ empty, so onStep stays idle
// afterwards.
void SimDamageExplode::LateStart() {
  if (isExploded) return;
  act = true;
  vehicle_ = get<Body>();
}

// What the last step did to the vehicle, before this one moves it.
void SimDamageExplode::onStep() {
  if (!act || isExploded || !vehicle_ || (isAI && !Realtime::isMaster())) return;
  // On the 1 kg probe the limit equals 1500 m/s²: exactly 1500 passes, 1501 explodes.
  if (length(vehicle_->feltAcceleration()) * kProbeMass <= kBreakForce) return;
  logInfo("Explode due to hit detected");
  ExecuteExplode();
}

void SimDamageExplode::ExecuteExplode() {
  if (std::exchange(isExploded, true)) return;
  broadcast("Explode");
  if (const Ref<Collider> collider = get<Collider>()) collider->destroy();
  sendUp("Explode_REMOTE");
  if (!isAI) endPlayersFlight();
  object().getOrAdd<TimedDestroy>().ApplyTime(kWreckLifetime);
}

void SimDamageExplode::endPlayersFlight() {
  if (const Ref<Object> aimSpot = object().findChild("AimSpot")) aimSpot->destroy();
  if (const Ref<Object> sight = object().findChild("GunsightController")) {
    // The aim object is reached through the sight's controller, so it must go before the sight.
    const auto controller = sight->get<GunsightController>();
    if (controller && controller->tGunAim) controller->tGunAim->destroy();
    sight->destroy();
  }
  tellEnvironment("PlayerDestroyed");
  // A pilot who has jumped has taken the view with him.
  if (!Scene::findTagged("EjectedPilot")) removeCameraPivots();
  broadcast("ReportDeath");
}

}  // namespace skyrend
