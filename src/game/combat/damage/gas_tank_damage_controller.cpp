/*
 * Makes a fuel tank burn and blow up as its part's health falls. Damage compares the health kept
 * by the PartialDamageController on the same object with two thresholds. Once the tank burns,
 * Timer wears that health down and calls Damage again, so a fire left alone ends in an explosion.
 */
#include "game/combat/damage/gas_tank_damage_controller.h"

#include "engine/physics/body.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/combat/damage/part_breakable_controller.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/effects.h"

namespace skyrend {

namespace {

constexpr float kEasyFireHealth = 75;  // %

}  // namespace

COMPONENT(GasTankDamageController,
          FIELDS(reportCrashWhenOnFire, isEasyToCatchFire, fires, partBreaks, otherGasTanks,
                 fireEffect, isExplode, isAI),
          MESSAGES(Damage, REMOTE_ExecuteFireEffect, Explode, RePair, SetAIAircraft,
                   SetRigidbodyRef, Timer, LateEject));

void GasTankDamageController::Damage() {
  const PartialDamageController& part = *get<PartialDamageController>();
  const Ref<Object> unit = part.unit();
  if (!unit) return;
  // The explosion is tested first: a hit that takes the part from 60 to 5 % blows the tank up
  // without a fire before it.
  if (part.myHealthPercentage < maxExplodeDamage) {
    if (!std::exchange(isExplode, true)) blowUp(*unit);
  } else if (part.myHealthPercentage < (isEasyToCatchFire ? kEasyFireHealth : maxFireDamage)) {
    if (!std::exchange(fireEffect, true)) catchFire(*unit);
  }
}

// From 49 %, it takes 40 ticks to reach 9 %, the first value below the default explosion threshold
// of 10.
void GasTankDamageController::Timer() {
  get<PartialDamageController>()->myHealthPercentage -= 1;
  Damage();
}

void GasTankDamageController::catchFire(Object& unit) {
  if (unit.tag() == "Player") StatTextManager::post("Gas tank on fire");
  repeat("Timer", 1, 1);
  showFire();
  if (mainRigid_) mainRigid_->send("ExecuteFireEffect", object().name());
  if (reportCrashWhenOnFire) unit.send("CrashReport");
  if (!isAI) return;
  unit.broadcast("TransferLeader");
  callAfter("LateEject", crewHesitation());
}

void GasTankDamageController::blowUp(Object& unit) {
  if (partBreaks.empty()) unit.send("ExecuteExplode");
  for (const Ref<PartBreakableController> part : partBreaks) {
    if (part) part->BreakAway(false);
  }
}

// Shows flames only: fireEffect stays false and no Timer starts.
void GasTankDamageController::REMOTE_ExecuteFireEffect(const std::string& tank) {
  if (tank == object().name()) showFire();
}

void GasTankDamageController::showFire() {
  if (flames_.empty()) flames_ = attachEffects(fires, object());
}

void GasTankDamageController::LateEject() {
  // A tank that no longer exists counts as burning, and an empty list passes, so a single tank is
  // enough to make the crew leave.
  const auto burns = [](Ref<GasTankDamageController> tank) { return !tank || tank->fireEffect; };
  const Ref<Object> unit = get<PartialDamageController>()->unit();
  if (unit && fireEffect && std::ranges::all_of(otherGasTanks, burns)) unit->broadcast("EjectNow");
}

void GasTankDamageController::RePair() {
  if (isExplode) return;
  cancel("Timer");
  fireEffect = false;
  destroyAll(flames_);
}

}  // namespace skyrend
