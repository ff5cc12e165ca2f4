#include "game/combat/guns/all_gun_forwarder.h"

#include "game/combat/guns/multiple_gun_shoot_manager.h"

namespace skyrend {

namespace {

constexpr float kDescriptionDelay = 0.5f;  // s for which the sets' own counts show

}  // namespace

COMPONENT(AllGunForwarder, BASE(Weapon), FIELDS(weapons),
          MESSAGES(Trigger, TriggerCannon, ReplyWithDesc));

void AllGunForwarder::Trigger() {
  if (!isRemote && !fireOnce) beginBurst();
  for (const Ref<Object> set : weapons) {
    if (set) set->broadcast("Trigger");
  }
  if (!isAI) callAfter("ReplyWithDesc", kDescriptionDelay);
}

// One report stands for all the sets, unless one is empty: then those that fire speak for
// themselves.
void AllGunForwarder::beginBurst() {
  bool allLoaded = true;
  for (const Ref<Object> weapon : weapons) {
    if (!weapon) continue;
    MultipleGunShootManager& set = *weapon->get<MultipleGunShootManager>();
    set.fireOnce = true;
    allLoaded = allLoaded && set.count > 0;
  }
  if (allLoaded) {
    reportBurstStart(myWeaponIndex);
  } else {
    object().parent()->broadcast("FireOnceReset");
  }
}

void AllGunForwarder::ReplyWithDesc() { sendUp("UpdateDesc", weaponDesc); }

}  // namespace skyrend
