#pragma once

#include <vector>

#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/prepared_vehicle.h"

namespace skyrend {

class SimPropThrust;
class SimTurbineEngine;

/// Gives one of an aircraft's engines the variant that the player has bought.
class UpgradableEngine final : public Component, public ForcedEngineUpgrade {
 public:
  struct EngineSpecs {
    float powerHP = 0;
    float min_man_pressure_inHg = 15.5f;
    float max_man_pressure_inHg = 29.9f;
    RECORD(powerHP, min_man_pressure_inHg, max_man_pressure_inHg);
  };

  StoreAircraft upgradeCode;
  Ref<SimTurbineEngine> engine;
  Ref<SimPropThrust> propThrust;
  EngineSpecs defaultEngine;
  std::vector<EngineSpecs> upgradeEngines;  ///< by the position of the upgrade
  float powerHP = 0;                        ///< of the variant in use

 private:
  void onStart() override;
  void onDestroy() override { _upgradeIndex = 0; }
};

/// The same for a land vehicle's drive.
class UpgradableEngineGeneric final : public Component {
 public:
  StoreAircraft upgradeCode;
  Ref<Object> goEngine;
  float defaultEngineHP = 0;
  std::vector<float> upgradeEngineHPs;
  float powerHP = 0;

 private:
  void onStart() override;
};

}  // namespace skyrend
