#pragma once

#include "builders/nation.h"
#include "builders/vehicle_role.h"
#include "game/core/layers.h"

namespace skyrend {

/// A template of any kind of vehicle while it is armed and made damageable. Loadouts sleep through
/// the messages that announce a role, so the builder writes the role into each component.
struct Combatant {
  Combatant(Object& vehicleRoot, VehicleRole vehicleRole, Nation nation)
      : root(vehicleRoot),
        role(vehicleRole),
        side(nation == Nation::Germany || nation == Nation::Japan ? kAxis : kAllies) {}

  bool isPlayer() const { return role == VehicleRole::Player; }
  bool isObserver() const { return role == VehicleRole::Observer; }
  bool isAi() const { return role == VehicleRole::Ai; }
  /// The first of that class that an earlier stage added.
  template <class T>
  Ref<T> find() const {
    return root.getBelow<T>(Search::All);
  }

  Object& root;  ///< carries the body, if it has one
  VehicleRole role;
  int side;  ///< until the battle gives it another
};

}  // namespace skyrend
