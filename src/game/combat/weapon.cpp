/*
 * Reports a burst's start and end up the hierarchy, with fireOnce as the latch between the two
 * calls.
 */
#include "game/combat/weapon.h"

namespace skyrend {

COMPONENT(Weapon, FIELDS(myWeaponIndex, weaponDesc, isAI, isRemote, fireOnce),
          MESSAGES(SetWeaponIndex, SetWeaponManager, SetRemoteMode, SetAIAircraft, FireOnceReset));

void Weapon::reportBurstStart(int index) {
  // The trigger comes every frame, so just the first call of a burst gets through. A remote copy
  // returns before the exchange and leaves the latch alone.
  if (isRemote || std::exchange(fireOnce, true)) return;
  sendUp("RemoteFireWeapon", index);
}

void Weapon::reportBurstEnd(int index) {
  if (std::exchange(fireOnce, false) && !isRemote) sendUp("RemoteStopWeapon", index);
}

std::string Weapon::describeCount(int count) const { return weaponDesc + " x " + toText(count); }

}  // namespace skyrend
