#pragma once

#include "engine/core.h"

namespace skyrend {

class WeaponsManager;

/// Switches on one of a vehicle's weapon fits, and tells the other players which.
class LoadoutManager final : public Component {
 public:
  std::vector<Ref<WeaponsManager>> loadouts;  ///< the position in this list is the loadout id
  bool isRemote = false;
  int configID = 0;  ///< the loadout in use
  bool isAI = false;
  int AIWeaponIndex = 0;
  std::vector<Ref<Object>> defaultWeapons;  ///< part of every loadout, such as the fixed guns
  float delayTime = 0;                      ///< s before the loadout is applied or announced again

  void SetAIAircraft() { isAI = true; }
  void SetAIWeapon(int id) { configID = AIWeaponIndex = id; }
  void UpdateLoadOutConfig(int id);
  Routine InitialStateSync();

 private:
  void onStart() override;
  void SlowStart();

  /// An id that names no loadout stands for the first; none switches them all off.
  void fit(std::optional<int> id);

  std::optional<int> announcedID_;  ///< by the owner of this copy
};

}  // namespace skyrend
