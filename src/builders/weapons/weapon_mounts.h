#pragma once

#include "builders/weapons/combatant.h"
#include "builders/weapons/weapon_sheets.h"

namespace skyrend {

class MultipleGunShootManager;
class WeaponsManager;

// Arms any vehicle. Player and observer templates must get the same weapons in the same order.

/// A child of the root. List its weapons with `addWeapon`.
WeaponsManager& addWeaponsManager(const Combatant& vehicle, const std::string& name = "Weapons");
/// The sight is shown while the weapon is selected.
void addWeapon(WeaponsManager& manager, Object& weapon, Ref<Object> sight = nullptr);

/// A child of `parent` with a barrel at each muzzle, which are given in the parent's axes and fire
/// along its +z. `rounds` is for each barrel; -1 for as good as endless.
MultipleGunShootManager& addGunSet(const Combatant& vehicle, Object& parent, const GunSheet& gun,
                                   const std::vector<Vec3>& muzzles, int rounds);

/// A weapon below `parent` with a store at each place: a group of pylons, or a gun set of pods.
Object& addStores(const Combatant& vehicle, Object& parent, const StoreSheet& store,
                  const std::vector<Vec3>& places);

/// Lets every barrel and launcher fire through the vehicle's own colliders. Call it last.
void spareOwnHull(const Combatant& vehicle);

}  // namespace skyrend
