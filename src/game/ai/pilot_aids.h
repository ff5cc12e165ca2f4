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

/// Lets a stalled fighter's nose fall. The inertia that steadies the flight model would leave it
/// pointing at the sky for twenty seconds, and the computer's pilots do not mind their speed.
class StallNoseDrop final : public Component {
 public:
  Ref<SimAircraft> aircraft;

 private:
  void onStep() override;
};

}  // namespace skyrend
