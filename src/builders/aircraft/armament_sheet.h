#pragma once

#include "engine/core.h"

namespace skyrend {

// The `armament` entry of an aircraft's sheet. Guns and stores are named by their codes in
// content/weapons. A place is the distance from the centreline in metres: 0 is one item, and any
// other a pair.

/// Fixed guns of one kind.
struct GunGroupSheet {
  std::string gun;
  std::vector<float> wing;  ///< places
  std::vector<float> nose;
  int rounds = 0;  ///< for each barrel

  RECORD(gun, wing, nose, rounds);
};

/// A gun that a crew member aims.
struct TurretSheet {
  std::string name;
  std::string gun;
  int barrels = 1;
  int rounds = 1000;  ///< for each barrel
  float at = 0;       ///< the station of its pivot
  float height = 0;
  float x = 0;          ///< not mirrored; negative is left
  float facing = 180;   ///< degrees right of the nose
  float traverse = 70;  ///< degrees to either side
  float elevation = 70;
  float depression = 15;

  RECORD(name, gun, barrels, rounds, at, height, x, facing, traverse, elevation, depression);
};

/// Stores of one kind.
struct StoreGroupSheet {
  std::string store;
  std::vector<float> pylons;  ///< places
  int bay = 0;                ///< how many lie in the bomb bay instead

  RECORD(store, pylons, bay);

  int count() const {
    return bay + static_cast<int>(2 * pylons.size() - std::ranges::count(pylons, 0));
  }
};

struct ArmamentSheet {
  std::vector<GunGroupSheet> guns;
  std::vector<TurretSheet> turrets;
  std::vector<std::vector<StoreGroupSheet>> loadouts{{}};  ///< by loadout id
  bool unprotectedTanks = false;                           ///< they catch fire early
  bool siren = false;                                      ///< it wails in a dive with bombs

  RECORD(guns, turrets, loadouts, unprotectedTanks, siren);
};

}  // namespace skyrend
