/*
 * Turns the lost health of an engine's part into a failure with smoke, and undoes it on repair.
 * With isRemote set a hit is only reported upwards; otherwise it is judged here. Damage, failure
 * and smoke messages carry an object name, and an engine with another name ignores them. The two
 * free functions at the end serve the propeller code as well: one starts a repeated LateEject on
 * the asker, and LateEject calls the other once every engine is out.
 */
#include "game/combat/damage/sim_engine_damage_manager.h"

#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/effects.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimEngineDamageManager,
          FIELDS(otherEngines, isRemote, isEngineFailed, goEngine, simDamage, smokeFlames, isAI,
                 isExplode),
          MESSAGES(Damage, REMOTE_EngineDamage, REMOTE_EngineFailed, REMOTE_EngineFireSmokeEffects,
                   REMOTE_RepairEngine, Explode, RePair, SetAIAircraft, LateEject));

void SimEngineDamageManager::Damage() {
  const std::string name = object().name();
  if (isRemote) return void(sendUp("EngineDamage", name));
  if (!get<PartialDamageController>()) return;
  REMOTE_EngineDamage(name);
  if (isAI) sendUp("_EngineDamage", name);
}

// The part's own health comes first, then the whole unit's; with neither, 100 stands for an
// undamaged engine.
float SimEngineDamageManager::healthPercent() const {
  if (const auto part = get<PartialDamageController>()) return part->myHealthPercentage;
  return simDamage ? simDamage->health_percent : 100;
}

void SimEngineDamageManager::REMOTE_EngineDamage(const std::string& engine) {
  // With the limit at 75, a part at 75 % keeps its engine and one at 74 % loses it.
  if (engine != object().name() || isEngineFailed || healthPercent() >= maxEngineDamage) return;
  REMOTE_EngineFailed(engine);
  sendUp("_EngineFailed", engine);
}

void SimEngineDamageManager::REMOTE_EngineFailed(const std::string& engine) {
  if (engine != object().name()) return;
  isEngineFailed = true;
  if (isAI && simDamage) considerBailingOut(*this, simDamage->object());
  if (goEngine) goEngine->send("EngineFailed");
  REMOTE_EngineFireSmokeEffects(engine);
  sendUp("EngineFireSmokeEffects", engine);
}

void SimEngineDamageManager::REMOTE_EngineFireSmokeEffects(const std::string& engine) {
  // A filled list means that the engine already smokes, so a repeated report adds no second set.
  if (engine != object().name() || !smoke_.empty()) return;
  smoke_ = attachEffects(smokeFlames, object());
  for (const Ref<Object> effect : smoke_) effect->setName("SmokeFlame");
}

void SimEngineDamageManager::LateEject() {
  // An engine that no longer exists counts as dead, and with an empty list this engine's failure
  // is enough.
  const auto dead = [](Ref<SimEngineDamageManager> each) { return !each || each->isEngineFailed; };
  if (simDamage && isEngineFailed && std::ranges::all_of(otherEngines, dead)) {
    bailOutIfLow(simDamage->object());
  }
}

void SimEngineDamageManager::Explode() {
  isExplode = true;
  destroyAll(smoke_);
}

void SimEngineDamageManager::RePair() {
  if (isExplode || contains(object().name(), "_downed_part")) return;
  sendUp("RepairEngine", object().name());
  REMOTE_RepairEngine();
}

void SimEngineDamageManager::REMOTE_RepairEngine() {
  // Clearing the flag lets the engine fail again, and makes a LateEject that still repeats do
  // nothing.
  isEngineFailed = false;
  destroyAll(smoke_);
}

void considerBailingOut(Component& asker, Object& aircraft) {
  aircraft.broadcast("TransferLeader");
  if (!asker.isPending("LateEject")) asker.repeat("LateEject", 2, crewHesitation());
}

void bailOutIfLow(Object& aircraft) {
  constexpr float kHighestJump = 1000;  // m above the ground
  const Ref<SimAircraft> flight = aircraft.getBelow<SimAircraft>();
  // At 1000 m the crew jumps, at 1001 m it waits for the next LateEject. Without a SimAircraft
  // there is no height to test, and it jumps.
  if (flight && flight->altitudeAGL > kHighestJump) return;
  aircraft.send("CrashReport");
  aircraft.broadcast("EjectNow");
  aircraft.sendUp("_EjectNow");
}

}  // namespace skyrend
