/*
 * Chooses a fighter's target and switches its dogfight pilot on and off, keeping the brain's mode
 * in step. A radar update leads, after a random wait, to a target, and after another to the
 * attack. A hit skips both waits and turns the pilot on the closest target at once. Lost targets
 * and low flight come back as messages from the dogfight pilot, and end in formation or waypoint
 * flight.
 */
#include "game/ai/mission/target_search_ai.h"

#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/dog_fight_ai.h"
#include "game/ai/piloting.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/stores/loadout_manager.h"
#include "game/combat/weapons_manager.h"
#include "game/core/chance.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

using Mode = ActionManager_AI::AIMODE;

constexpr float kOutOfReach = 1000;  // m above

}  // namespace

COMPONENT(TargetSearch_AI, FIELDS(actionManager, simRadar, dogfightAI, target, isDefensingMode),
          MESSAGES(DisableAttackMode, AGLTooLow, RadarUpdate, RealDamage, EjectNow,
                   SlowEngageAttack, StopDefensiveMode));

void TargetSearch_AI::onEnable() {
  const auto loadout = actionManager->aircraftRoot().getBelow<LoadoutManager>();
  if (!loadout || loadout->loadouts.empty()) return;
  guns = loadout->loadouts.at(loadout->configID)->object().allBelow<MultipleGunShootManager>();
}

// An empty list counts as no ammunition, so an aircraft for which onEnable found no guns is sent
// home at its next radar update.
bool TargetSearch_AI::hasAmmunition() const {
  return std::ranges::any_of(guns, [](auto set) { return set && set->count > 0; });
}

Routine TargetSearch_AI::RadarUpdate() {
  if (isDefensingMode) co_return;
  // This comes before the target check, so that empty guns also end a fight under way.
  if (!hasAmmunition()) co_return RetunToBase();
  if (simRadar->targetList.empty() || dogfightAI->myTarget) co_return;

  co_await seconds(randomRange(1, 5));
  // The list is read after the wait, because the contacts seen before it may be gone by now.
  const std::vector<Ref<Object>>& seen = simRadar->targetList;
  if (seen.empty()) co_return;
  const Ref<Object> chosen = pickAtRandom(seen);
  // At 2000 m he turns down a target above 3000 m, and leaves the choice to a later radar update.
  if (chosen && chosen->position().y > object().position().y + kOutOfReach) co_return;
  dogfightAI->myTarget = target = chosen;
  callAfter("SlowEngageAttack", randomRange(1, 10));
}

void TargetSearch_AI::SlowEngageAttack() {
  // An attack that was called off meanwhile would leave nobody at the stick until the next scan.
  if (!running() || !dogfightAI->myTarget) return;
  actionManager->SetAIMode(Mode::ATTACK);
  show(dogfightAI, true);
}

// While the flag is set, RadarUpdate returns at once, so neither empty guns nor a new choice
// interrupts the defence. The brain's mode is not changed here, and the fight goes on after the
// flag clears unless something else ends it.
void TargetSearch_AI::RealDamage() {
  if (!simRadar->closestTarget) return;
  isDefensingMode = true;
  dogfightAI->myTarget = simRadar->closestTarget;
  show(dogfightAI, true);
  callAfter("StopDefensiveMode", randomRange(5, 15));
}

void TargetSearch_AI::dropTarget() {
  // Clearing the target also stops an attack still waiting in SlowEngageAttack, which checks for
  // one before it starts.
  dogfightAI->myTarget = target = nullptr;
  show(dogfightAI, false);
}

void TargetSearch_AI::RetunToBase() {
  dropTarget();
  actionManager->SetAIMode(Mode::RTB);
}

void TargetSearch_AI::DisableAttackMode() {
  dropTarget();
  // A pilot who holds a formation slot goes back to it; one without flies the route.
  actionManager->SetAIMode(actionManager->tFormationPosition ? Mode::FORMATION : Mode::WAYPOINT);
}

}  // namespace skyrend
