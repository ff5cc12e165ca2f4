#pragma once

#include <vector>

#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

/// On a display model: lets the player step through the loadouts that are bought, hangs the chosen
/// one on the model, and hands its number to the battle. Loadout 0 is the stock one.
class UpgradableWeapon final : public Component {
 public:
  StoreAircraft upgradeCode;
  std::vector<Ref<Object>> weaponManagers;  ///< what is seen of each loadout
  int configID = 0;                         ///< the highest loadout that is bought

  void OnChangeLoadOutClick();

 private:
  void onStart() override;
  void onEnable() override { repeat("SlowUpdate", 0.5f, 0.5f); }
  void onDisable() override { cancel("SlowUpdate"); }
  void SetAircraftCode(const StoreAircraft& code) { upgradeCode = code; }
  void SlowUpdate();
  int highestLoadout() const;
  void showLoadout();
  std::string savedKey() const { return upgradeCode + "loadout_save"; }
};

}  // namespace skyrend
