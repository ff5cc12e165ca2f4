#pragma once

#include "builders/ships/ship_sheet.h"

namespace skyrend {

/// The template of one ship in the making. The stages below work on it in turn.
struct ShipBuild {
  struct Gun {
    const MountingSheet& sheet;
    TurretParts parts;
  };

  const ShipSheet& sheet;
  Object& root;  ///< at the waterline; carries the body
  /// Holds all the rest, bow along z. A fleet turns root and model about, since it drives astern.
  Object& model;
  std::shared_ptr<Material> coat;
  std::vector<Gun> guns;
};

void modelStage(ShipBuild& build);
void flightDeckStage(ShipBuild& build);
void combatStage(ShipBuild& build);

}  // namespace skyrend
