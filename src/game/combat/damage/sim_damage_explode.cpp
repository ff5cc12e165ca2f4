#include "game/combat/damage/sim_damage_explode.h"

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "game/cockpit/hud/gunsight_controller.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/surroundings.h"
#include "services/realtime/realtime.h"

namespace skyrend {

namespace {

constexpr float kArmingTime = 20;      // s
constexpr float kBreakForce = 1500;    // N
constexpr float kWreckLifetime = 300;  // s

}  // namespace

COMPONENT(SimDamageExplode, FIELDS(isAI, isExploded, act),
          MESSAGES(ExecuteExplode, SetAIAircraft, LateStart));

void SimDamageExplode::onCreate() { callAfter("LateStart", kArmingTime); }

void SimDamageExplode::LateStart() {
  if (isExploded) return;
  act = true;
  probe_ = object().addChild("tFMeter");
  const Ref<Body> vehicle = get<Body>();
  probe_->add<Body>().velocity = vehicle->velocity;
  joint_ = probe_->add<FixedJoint>();
  joint_->connectedBody = vehicle;
}

void SimDamageExplode::onFrame() {
  if (!act || isExploded || (isAI && !Realtime::isMaster())) return;
  if (joint_) {
    joint_->breakForce = kBreakForce;
    return;
  }
  logInfo("Explode due to hit detected");
  ExecuteExplode();
}

void SimDamageExplode::ExecuteExplode() {
  if (std::exchange(isExploded, true)) return;
  broadcast("Explode");
  if (const Ref<Collider> collider = get<Collider>()) collider->destroy();
  if (probe_) probe_->destroy();
  sendUp("Explode_REMOTE");
  if (!isAI) endPlayersFlight();
  object().getOrAdd<TimedDestroy>().ApplyTime(kWreckLifetime);
}

void SimDamageExplode::endPlayersFlight() {
  if (const Ref<Object> aimSpot = object().findChild("AimSpot")) aimSpot->destroy();
  if (const Ref<Object> sight = object().findChild("GunsightController")) {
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
