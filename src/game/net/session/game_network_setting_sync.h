#pragma once

#include "services/realtime/realtime.h"

namespace skyrend {

/// Makes every player of a room fly by the master's rules and, but for the master, at the
/// master's time of day. It needs a NetworkView beside it.
class GameNetworkSettingSync final : public Component {
 public:
  // The rules last applied, for a panel to show.
  bool isAllowCollision = false;
  bool isAllowFriendlyFires = false;
  bool isNoDamage = false;
  bool isUnlimitedAmmo = false;
  bool isUnlimitedFuel = false;
  bool isNoHUD = false;

 private:
  void PhotonNetworkJoinedRoom();
  void RequestNetSettings();
  void ReplyNetSettings(bool collisions, bool friendlyFire, bool noDamage, bool unlimitedAmmo,
                        bool unlimitedFuel, bool noHud);
  void RequestTimeSync();
  void ReplyTimeSync(float hour, float minute);
  void LateAction();

  void showRules();
};

}  // namespace skyrend
