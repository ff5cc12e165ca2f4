#pragma once

#include "builders/vehicle_role.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {

/// What the hangar offers for a vehicle. Each list begins with the stock equipment.
struct VehicleOffers {
  std::vector<std::string> engines;
  std::vector<UpgradeItem> loadouts;  ///< their prices are filled in
  std::vector<std::string> skins;
  bool airSupport = false;  ///< of use only to those on the ground
};

/// The power of each of `VehicleOffers::engines`, as a share of the stock engine's.
inline constexpr std::array kEngineTunings{1.f, 1.04f, 1.08f, 1.12f};

/// The descriptions that go with kEngineTunings.
std::vector<std::string> describeEngines(float horsepower);

/// Gives the root its AircraftInfo, and on display and player templates the lists of upgrades and
/// consumables, priced by the tier. The caller fills in the vehicle's figures. Returns nothing for
/// the other roles, since a record makes its vehicle the player's to those who look for one.
Ref<AircraftInfo> addVehicleRecord(Object& root, VehicleRole role, const std::string& code,
                                   int tier, const VehicleOffers& offers);

}  // namespace skyrend
