/*
 * Handles what touches a propeller's trigger volume: terrain, scenery or an object on the default
 * layer bends it and fails its engine, and a default-layer object also takes damage if the
 * propeller was turning. Nothing counts until LateStart has armed it. The body from
 * SetRigidbodyRef tells the aircraft's own colliders from foreign ones. isDamaged latches the
 * strike until RePair, and for a computer crew the strike also starts the LateEject checks.
 */
#include "game/combat/damage/sim_engine_prop_damage.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/damage/sim_engine_damage_manager.h"
#include "game/core/layers.h"
#include "game/core/show.h"
#include "game/flight/engines/sim_turbine_engine.h"

namespace skyrend {

namespace {

constexpr float kArmingTime = 20;  // s
constexpr float kTurningRPM = 5;
constexpr float kChopDamage = 10;
constexpr LayerMask kObstacles =
    layerBit(layers::kDefault) | layerBit(layers::kTerrain) | layers::kSceneryMask;

}  // namespace

COMPONENT(SimEnginePropDamage,
          FIELDS(engineDamageManager, otherProps, mySide, meshProp, meshPropDamaged, objectsToHide,
                 isAI, act, isDamaged),
          MESSAGES(ExecutePropDamage, ExecutePropDamage_NAME, RePair, SetSide, SetRigidbodyRef,
                   SetAIAircraft, LateStart, LateDamage, LateEject));

void SimEnginePropDamage::onCreate() {
  object().setLayer(layers::kPropeller);
  if (meshProp) normalMesh_ = meshProp->mesh;
  callAfter("LateStart", kArmingTime);
}

// The caller must have checked engineDamageManager, as onTriggerStay does. An engine at exactly 5
// rpm does not count as turning.
bool SimEnginePropDamage::isTurning() const {
  const Ref<Object> place = engineDamageManager->goEngine;
  const Ref<SimTurbineEngine> engine = place ? place->get<SimTurbineEngine>() : nullptr;
  return engine && engine->engineRPM > kTurningRPM;
}

void SimEnginePropDamage::onTriggerStay(Collider& other) {
  if (!act || other.isTrigger() || !engineDamageManager || !engineDamageManager->simDamage) return;
  // Without this the propeller could strike the aircraft that carries it.
  if (mainRig_ && other.object().isAtOrBelow(mainRig_->object())) return;
  if (other.layer() == layers::kDefault && isTurning()) {
    ExecutePropDamage();
    // The damage is dealt by a later call, so the object is kept until then, and LateDamage checks
    // that it still exists.
    struck_ = other.object();
    callAfter("LateDamage", 0);
  }
  // The default layer belongs to kObstacles too, so a stopped propeller is bent by such an object
  // without hurting it. After the branch above isDamaged is set, and this one is skipped.
  if (!isDamaged && !engineDamageManager->isEngineFailed &&
      layers::inMask(other.layer(), kObstacles)) {
    ExecutePropDamage();
  }
}

void SimEnginePropDamage::LateDamage() {
  if (struck_) struck_->sendUp("Damage", Vec2(kChopDamage, mySide));
}

void SimEnginePropDamage::ExecutePropDamage_NAME(const std::string& propeller) {
  if (propeller == object().name()) ExecutePropDamage();
}

void SimEnginePropDamage::ExecutePropDamage() {
  // This stands before the latch, so a repeated call hides the objects again even if something has
  // shown them since.
  show(objectsToHide, false);
  if (std::exchange(isDamaged, true)) return;
  // The latch is already set, so if this report comes back through ExecutePropDamage_NAME it only
  // hides the disc again.
  sendUp("ExecutePropDamage_NAME", object().name());
  sendUp("ExecutePropDamage_REMOTE");
  if (mainRig_) {
    mainRig_->broadcast("PropDamaged");
    if (isAI) considerBailingOut(*this, mainRig_->object());
  }
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  if (meshProp && meshPropDamaged) meshProp->mesh = meshPropDamaged;
  if (!engineDamageManager) return;
  engineDamageManager->isEngineFailed = true;
  if (const Ref<Object> engine = engineDamageManager->goEngine) engine->send("EngineFailedDisrupt");
  engineDamageManager->broadcast("TurnOffEngineSound");
}

void SimEnginePropDamage::LateEject() {
  // A propeller that is gone counts as bent; with no others listed, this one decides alone.
  const auto bent = [](Ref<SimEnginePropDamage> each) { return !each || each->isDamaged; };
  if (mainRig_ && isDamaged && std::ranges::all_of(otherProps, bent)) {
    bailOutIfLow(mainRig_->object());
  }
}

// The engine's failure is not undone here: SimEngineDamageManager clears its own flag when it is
// repaired.
void SimEnginePropDamage::RePair() {
  if (!std::exchange(isDamaged, false)) return;
  show(objectsToHide, true);
  if (meshProp) meshProp->mesh = normalMesh_;
}

}  // namespace skyrend
