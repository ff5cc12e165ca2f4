/*
 * Sends its label up the tree when asked, and a tenth of a second after that or after being
 * enabled hides one list of objects, then shows the other.
 */
#include "game/combat/stores/weapon_off.h"

#include "game/core/show.h"

namespace skyrend {

namespace {

constexpr float kSwitchDelay = 0.1f;  // s

}  // namespace

COMPONENT(WeaponOff, FIELDS(displayInfo, disableGOWhenActive, enableGOWhenActive),
          MESSAGES(ReplyWithDesc, Run));

void WeaponOff::onEnable() { callAfter("Run", kSwitchDelay); }

void WeaponOff::ReplyWithDesc() {
  sendUp("UpdateDesc", displayInfo);
  callAfter("Run", kSwitchDelay);
}

void WeaponOff::Run() {
  show(disableGOWhenActive, false);
  show(enableGOWhenActive, true);
}

}  // namespace skyrend
