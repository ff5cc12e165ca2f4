#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// The game's record of the vehicle that is being prepared for the next flight, which the hangar's
/// loadout panel keeps and the modes read or fix.
struct PreparedVehicle {
  static inline std::string vehicleCode;
  static inline std::string vehicleDescName;
  static inline std::string loadoutDesc;
  static inline std::string skinDesc;
  static inline std::string strAircraftDisplayPrefabName;
  static inline bool allowFuelConfig = true;
  static inline bool allowGunConvConfig = true;
  static inline bool bypass_loadout_manager = false;  ///< the mission fixes the vehicle
  static inline bool immediateSpawn = false;          ///< proceeding also asks for the spawn
};

/// The hangar's loadout panel, as the modes hand it the vehicle for the flight.
class LoadoutPanel : public Component {
 public:
  /// Fills the tanks as the panel's fuel setting says.
  virtual void LoadFuelSetting() = 0;
};

/// Set by the battle's mission: the hangar offers no aircraft.
struct HangarRestriction {
  static inline bool restrictAirpower = false;
};

/// The engine upgrade that a mission forces on the next aircraft, which the upgrade panel applies.
struct ForcedEngineUpgrade {
  /// A position in the panel's `upgradeEngines`; 0 for none.
  static inline int _upgradeIndex = 0;
};

}  // namespace skyrend
