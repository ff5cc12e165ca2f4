/*
 * Runs an aircraft's fuel in a cycle of one second: first the mass, then, unless it is an AI, the
 * display, the rate of burn, the drain and the bonus on offer. Drop tanks register by message and
 * are emptied before the internal tank. Refuelling moves the bonus on offer into bonusDue, which
 * is paid after a delay. With unlimited fuel the cycle does nothing.
 */
#include "game/flight/systems/sim_fuel_consumption.h"

#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/controls/message_line.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/settings/global_network.h"
#include "game/core/tactical_map.h"
#include "game/flight/engines/jet_thrust.h"
#include "game/flight/engines/sim_prop_thrust.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/helicopter/sim_heli_rotor.h"
#include "game/flight/systems/sim_fuel_drop_tank.h"

namespace skyrend {
namespace {

constexpr float kSecondsPerHour = 3600;

// XP.
constexpr int kBonusPerPercent = 10;
constexpr int kLeastBonus = 250;
constexpr int kGreatestBonus = 2000;

std::string bonusText(int xp) { return fmt::format("{}{} XP", SimFuelConsumption::strBonus, xp); }

}  // namespace

COMPONENT(SimFuelConsumption,
          FIELDS(aircraftRigid, simTurbineEngine, simPropThrust, simJetThrust, simHeliRotor,
                 dropTankRacks, isAI, isUnlimitedFuel, maxIntFuel, fuelDensity, TSFC, TSFC_wet,
                 flowRate_idle_kg_per_hour, XP_rewardMultiply, emptyWeight, currentIntFuel,
                 currentExtFuel, fuelPercent, refuelBonusXP),
          MESSAGES(SetAIAircraft, ReFuel, ReLoad, SetFuelLoadPercent, DropTankReply, SlowStart,
                   SlowUpdate, ApplyRefuelBonus));
COMPONENT(ModifyEmptyWeight, FIELDS(fuelConsump, extra_Weight), MESSAGES(SlowStart));

void SimFuelConsumption::ReFuel() {
  if (!isAI && refuelBonusXP > 0) {
    // Taking the offer and zeroing it in one step keeps a second refuelling from being paid for
    // the same flight. Bonuses that overlap add up in bonusDue, and the first payment takes them
    // all.
    bonusDue += std::exchange(refuelBonusXP, 0);
    callAfter("ApplyRefuelBonus", 5);
  }
  currentIntFuel = maxIntFuel;
}

Routine SimFuelConsumption::ReLoad() {
  // The old tanks are forgotten first; after the wait SlowStart asks the racks again, and whatever
  // hangs there replies.
  dropTanksList.clear();
  co_await seconds(3);
  SlowStart();
}

void SimFuelConsumption::SetFuelLoadPercent(float percent) {
  logInfo("Fuel load {}%", percent);
  // The percentage is of the fuel aboard, not of the capacity: 50 turns 3000 litres into 1500.
  currentIntFuel *= percent / 100;
}

void SimFuelConsumption::DropTankReply(Ref<SimFuelDropTank> tank) {
  // A tank listed twice would be drained twice and counted twice in the sum.
  if (std::ranges::count(dropTanksList, tank) == 0) dropTanksList.push_back(tank);
  currentExtFuel = 1;  // until the next burn sums them
}

void SimFuelConsumption::onStart() {
  if (!isAI) cockpit.connect();
  if (cockpit.panel && cockpit.panel->textFuelPercent) {
    cockpit.panel->textFuelPercent->object().setActive(!unlimited() &&
                                                       !GlobalNetwork::isNoFuelDisplay);
  }
  // Must come before the fuel is derived from the capacity. With a scale of 2, 4500 litres become
  // 2250, and SlowUpdate weighs them as 2250 * 0.81 * 2 = 3645 kg, the same as the full 4500.
  maxIntFuel /= GlobalDifficulty::fuelConsumptionScale;
  totalFuel = currentIntFuel = maxIntFuel * (isAI ? 1 : GlobalDifficulty::fuelLoad);
  fuelPercent = totalFuel / maxIntFuel * 100;
  logInfo("{} carries {} litres of fuel", aircraftRigid->object().name(), currentIntFuel);
  // Read before the first SlowUpdate, which adds the fuel to the mass; later it would count fuel
  // as empty weight.
  emptyWeight = aircraftRigid->mass;
  initial_fuel_percent = roundToInt(GlobalDifficulty::fuelLoad * 100);
  repeat("SlowUpdate", 1, 1);
  callAfter("SlowStart", 5);
}

void SimFuelConsumption::SlowStart() {
  currentIntFuel = maxIntFuel * GlobalDifficulty::fuelLoad;
  for (const Ref<Object> rack : dropTankRacks) {
    if (rack) rack->broadcast("DropTankIden", object());
  }
}

void SimFuelConsumption::SlowUpdate() {
  if (unlimited()) return;
  aircraftRigid->mass =
      emptyWeight + currentIntFuel * fuelDensity * GlobalDifficulty::fuelConsumptionScale;
  if (isAI) return;

  showFuel();
  flowRate_kg_per_hour = burnRate();
  flowRate_L_per_second = flowRate_kg_per_hour / fuelDensity / kSecondsPerHour;
  drain(flowRate_L_per_second);
  totalFuel = currentIntFuel + currentExtFuel;
  fuelPercent = totalFuel / maxIntFuel * 100;
  const int percentBurnt = initial_fuel_percent - roundToInt(fuelPercent);
  // Starting at 100% and now at 70%, with a multiplier of 1, the offer is 30 * 10 = 300 XP. At 80%
  // it would be 200, below the least bonus, so nothing is offered. Drop tanks can lift fuelPercent
  // above the start, which makes the result negative and also offers nothing.
  const int bonus = XP_rewardMultiply * percentBurnt * kBonusPerPercent;
  refuelBonusXP = bonus >= kLeastBonus ? std::min(bonus, kGreatestBonus) : 0;
}

void SimFuelConsumption::ApplyRefuelBonus() {
  // Two refuellings close together leave two calls waiting; the second finds nothing due.
  if (bonusDue == 0) return;
  if (const auto messageLine = Scene::first<MessageLine>())
    messageLine->showText(bonusText(bonusDue));
  GlobalGameSession::my_completion_bonus += std::exchange(bonusDue, 0);
  GlobalGameSession::save();
  MissionTexts::UpdateTotalReceivedBonus();
}

bool SimFuelConsumption::unlimited() const {
  return isUnlimitedFuel || GlobalNetwork::isUnlimitedFuel;
}

void SimFuelConsumption::showFuel() const {
  if (!cockpit.panel || !cockpit.panel->textFuelPercent) return;
  cockpit.panel->textFuelPercent->text = toText(fuelPercent, 1) + "%";
  MissionTexts::strRefuelBonus = bonusText(refuelBonusXP) + "\n";
}

float SimFuelConsumption::burnRate() const {
  const SimTurbineEngine* engine = simTurbineEngine.get();
  if (!engine) return 0;
  float rate = 0;
  // The first one set wins: rotor, propeller, then jet. A jet giving 50000 N at a TSFC of 214.2
  // burns 10710 kg/h, about 3.7 litres a second at 0.81 kg a litre.
  if (simHeliRotor) {
    rate = simHeliRotor->liftForce * TSFC / 2;
  } else if (simPropThrust) {
    rate = simPropThrust->enginePowerHP * engine->enginePercent * TSFC * kPoundsToKg;
  } else if (simJetThrust) {
    rate = simJetThrust->engineThrust / 1000 * (engine->afterBurner ? TSFC_wet : TSFC);
  }
  if (rate >= flowRate_idle_kg_per_hour) return rate;
  // The idle flow is a floor only while the engine is on.
  return engine->engineON ? flowRate_idle_kg_per_hour : 0;
}

void SimFuelConsumption::drain(float litres) {
  if (currentExtFuel > 0) {
    // Summed afresh at each burn, so a tank that is gone no longer counts. Once the sum is zero or
    // less, the next burn turns to the internal tank.
    currentExtFuel = 0;
    for (const Ref<SimFuelDropTank> tank : dropTanksList) {
      if (!tank) continue;
      tank->currentFuel_L -= litres / static_cast<float>(dropTanksList.size());
      currentExtFuel += tank->currentFuel_L;
    }
  } else if (currentIntFuel > 0) {
    currentIntFuel = std::max(currentIntFuel - litres, 0.f);
  } else {
    aircraftRigid->broadcast("EngineOff");  // all the engines drink from this one tank
  }
}

// The fuel model's onStart overwrites emptyWeight, so the extra has to be added after it.
void ModifyEmptyWeight::onStart() { callAfter("SlowStart", 10); }

void ModifyEmptyWeight::SlowStart() {
  if (fuelConsump) fuelConsump->emptyWeight += extra_Weight;
}

}  // namespace skyrend
