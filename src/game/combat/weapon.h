#pragma once

#include "engine/core.h"

namespace skyrend {

/// What every entry of a weapons manager's list shares: its index, its role, and the reports of a
/// burst's start and end, from which the other players' copies fire.
class Weapon : public Component {
 public:
  int myWeaponIndex = 0;
  std::string weaponDesc;  ///< its name on the weapon button
  bool isAI = false;
  bool isRemote = false;
  bool fireOnce = false;  ///< a burst is under way, and its start was reported

  void SetWeaponIndex(int index) { myWeaponIndex = index; }
  void SetWeaponManager(Ref<Object> manager) { weaponManager = manager; }
  void SetRemoteMode() { isRemote = true; }
  void SetAIAircraft() { isAI = true; }
  void FireOnceReset() { fireOnce = false; }

 protected:
  void reportBurstStart(int index);
  void reportBurstEnd(int index);
  /// "Name x 12"
  std::string describeCount(int count) const;

  Ref<Object> weaponManager;
};

}  // namespace skyrend
