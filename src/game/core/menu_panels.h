#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/kinds.h"

namespace skyrend {

// The menu's panels, as the modes set them up before a battle.

/// The choice of nation, which a training sets to its vehicle's.
class NationChoice : public Component {
 public:
  static constexpr const char* FlagSelectKey = "FlagSelect_1";

  /// Stores the nation, and shows its last vehicle.
  virtual void SetCountry(GameCountry nation) = 0;
};

/// The hangar's shop, on which a training puts its vehicle on display.
class HangarShop : public Component {
 public:
  /// The preference that remembers a nation's last display model.
  static std::string lastModelKey(const std::string& nation) {
    return nation + "AircraftPrefabName1";
  }

  virtual void ItemClicked(const std::string& path) = 0;
};

/// The list of missions, which closes once a room's mission is chosen.
class MissionList : public Component {};

}  // namespace skyrend
