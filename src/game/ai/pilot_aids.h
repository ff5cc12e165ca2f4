#pragma once

// Small parts of an aircraft that serve the computer's pilots.

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class WeaponsManager;

/// Shows the weapon set that was chosen at the spawn.
class WeaponManager_AI final : public Component {
 public:
  std::vector<Ref<WeaponsManager>> weaponManagers;

  void SetAIWeapon(int index);
};

/// Keeps its object, at which attackers aim, ahead of its aircraft.
class AimSpotScript final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  float fwdFactor = 1, rightFactor = 1, upFactor = 1;  ///< s of travel along each axis

 private:
  void onFrame() override;
};

}  // namespace skyrend
