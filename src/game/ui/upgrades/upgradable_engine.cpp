/*
 * Sets an engine's power at start from the last engine upgrade bought, or from the stock values
 * when there is none. UpgradableEngine also sets the manifold pressures and scales the sound's
 * pitch, while UpgradableEngineGeneric only broadcasts the power.
 */
#include "game/ui/upgrades/upgradable_engine.h"

#include "engine/core.h"
#include "game/flight/engines/sim_prop_thrust.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {
namespace {

/// A position beyond the upgrades stands for the last of them.
template <class T>
const T& variantAt(std::optional<int> position, const std::vector<T>& upgrades, const T& stock) {
  if (!position || upgrades.empty()) return stock;
  // With three upgrades, position 1 gives the second, and position 7 is cut to index 2, the third.
  return upgrades[std::min<std::size_t>(*position, upgrades.size() - 1)];
}

}  // namespace

COMPONENT(UpgradableEngine,
          FIELDS(upgradeCode, engine, propThrust, defaultEngine, upgradeEngines, powerHP));
STATICS(UpgradableEngine, _upgradeIndex);
COMPONENT(UpgradableEngineGeneric,
          FIELDS(upgradeCode, goEngine, defaultEngineHP, upgradeEngineHPs, powerHP));

void UpgradableEngine::onStart() {
  // A forced index above 0 wins over the purchase; 0 means that none is forced.
  const std::optional<int> position =
      _upgradeIndex > 0 ? _upgradeIndex : UpgradeList::lastBought(upgradeCode, UpgradeType::Engine);
  const EngineSpecs& variant = variantAt(position, upgradeEngines, defaultEngine);
  powerHP = variant.powerHP;
  engine->pistonEngine_min_manifold_pressure_inHg = variant.min_man_pressure_inHg;
  engine->pistonEngine_max_manifold_pressure_inHg = variant.max_man_pressure_inHg;
  propThrust->enginePowerHP = powerHP;
  // The pitch follows the power: 1200 HP against a stock 1000 multiplies it by 1.2. Without a
  // stock power there is no ratio to take, and the pitch stays.
  if (defaultEngine.powerHP > 0) engine->engineSoundPitchFactor *= powerHP / defaultEngine.powerHP;
}

void UpgradableEngineGeneric::onStart() {
  powerHP = variantAt(UpgradeList::lastBought(upgradeCode, UpgradeType::Engine), upgradeEngineHPs,
                      defaultEngineHP);
  goEngine->broadcast("SetEngineHP", powerHP);
}

}  // namespace skyrend
