/*
 * Turns button messages into trigger messages for weapon objects, whose positions in a list serve
 * as their indices. A press sets a flag and triggers at once; onFrame then repeats the trigger
 * until the release clears the flag. SetWeapon moves the selection, and with it the gunner's seat,
 * the sight and the AI gunner that gives way. Selections, button releases and jettisons are also
 * sent up the hierarchy, unless this manager is remote.
 */
#include "game/combat/weapons_manager.h"

#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/gui_buttons.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/combat/turrets/gunner_select.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/show.h"
#include "services/realtime/realtime.h"

namespace skyrend {

namespace {

constexpr float kFirstSelectionDelay = 3;  // s
constexpr float kReloadDelay = 2;          // s

}  // namespace

COMPONENT(WeaponsManager,
          FIELDS(gunnerSelectController, Weapons, Gunsights, cannonWeaponIndex, currentWeaponIndex,
                 fireMessage, fireMessageCannon, AIGunnersToDisable, isRemote, isAI,
                 uiDisplayWeapon, tapFires, useFireCannon, haveJettison, prevWeaponIndex, fire,
                 fireCannon),
          MESSAGES(SetWeapon, FireWeapon, StopWeapon, FireWeaponCannon, StopWeaponCannon, TouchHold,
                   TouchRelease, TouchTap, UpdateDesc, ReLoad, SetAIAircraft, LateStart,
                   LateReLoad));

void WeaponsManager::onCreate() {
  show(Gunsights, false);
  if (isRemote) broadcast("SetRemoteMode");
}

void WeaponsManager::onEnable() {
  if (!isLocalPlayers()) return;
  claimButtons();
  if (Weapons.empty()) {
    show(tapFires, false);
    show(uiDisplayWeapon, false);
  }
  SetWeapon(currentWeaponIndex);
}

void WeaponsManager::claimButtons() {
  controlInput_ = AdvancedTouchControlController::find();
  if (!controlInput_) return;
  controlInput_->goWeapon = object();
  controlInput_->EnableTapWeapon(Weapons.size() > 1);
  controlInput_->EnableTapCannon(useFireCannon);
  controlInput_->EnableTapJettison(haveJettison);
}

void WeaponsManager::onStart() {
  if (isLocalPlayers()) claimButtons();  // the aircraft's start has hidden them again
  broadcast("SetWeaponManager", object());
  for (int index = 0; hasIndex(index); ++index) {
    // An empty entry is passed over but keeps its place, so the indices of the weapons after it do
    // not shift.
    if (Weapons[index]) Weapons[index]->broadcast("SetWeaponIndex", index);
  }
  if (isAI) {
    broadcast("SetAIMode");
  } else {
    // LateStart selects weapon 0, whatever was selected in the meantime. Only isAI is asked here,
    // so a remote copy of a player's vehicle does the same.
    callAfter("LateStart", kFirstSelectionDelay);
  }
  ReLoad();
}

// A computer's manager never holds a button, as its pilot triggers the guns itself: hundreds of
// them in a battle leave the frame's list until a button is pressed.
void WeaponsManager::onFrame() {
  if (!fire && !fireCannon) return rest(kOnFrame);
  if (fire) triggerSelected();
  if (fireCannon) triggerCannon();
}

// A flag that arrives as a field change has not gone through FireWeapon, so the frame call has to
// be woken here too.
void WeaponsManager::onFieldsChanged() {
  if (fire || fireCannon) wake(kOnFrame);
}

void WeaponsManager::onDestroy() {
  if (haveJettison && isLocalPlayers()) Utils::ReleaseGUIbutton("uiControlJettison");
}

bool WeaponsManager::isLocalPlayers() const {
  // The tag is the parent's, so a manager without a parent never claims the buttons.
  const Ref<Object> vehicle = object().parent();
  return !isRemote && !isAI && vehicle && vehicle->tag() == "Player";
}

bool WeaponsManager::hasIndex(int index) const { return index >= 0 && index < std::ssize(Weapons); }

Ref<Object> WeaponsManager::weaponAt(int index) const {
  return hasIndex(index) ? Weapons[index] : nullptr;
}

// Selection

void WeaponsManager::SetWeapon(int index) {
  if (Weapons.empty() || index < 0) return;
  // With three weapons, index 3 becomes 0, which lets TouchTap step round the list by adding one.
  // The index is stored before the check for an empty entry, so the next tap moves on from that
  // entry instead of sticking before it.
  currentWeaponIndex = index = hasIndex(index) ? index : 0;
  const Ref<Object> weapon = Weapons[index];
  if (!weapon) return;

  // The order matters: WeaponDeAct goes to all, the chosen weapon included, so WeaponAct must
  // follow it.
  broadcast("WeaponDeAct");
  weapon->broadcast("WeaponAct");
  if (!isRemote) sendUp("SelectWeapon", index);
  weapon->broadcast("ReplyWithDesc");
  // The old seat is left before the new one is entered. When the same weapon is selected again, it
  // gets DeSelectGunner and then SelectGunner.
  if (const Ref<Object> previous = weaponAt(prevWeaponIndex)) previous->broadcast("DeSelectGunner");
  weapon->broadcast("SelectGunner");
  prevWeaponIndex = index;
  SetGunSight(index);
  yieldGunnerAt(index);
}

void WeaponsManager::SetGunSight(int index) {
  const bool realistic = playingRealistic();
  // On the realistic setting, an aircraft whose type does not contain "bomber" leaves here, and
  // its sights keep the state they had.
  if (realistic && !contains(toLower(Global::PlayerAircraftType), "bomber")) return;
  show(Gunsights, false);
  if (index < std::ssize(Gunsights) && Gunsights[index]) Gunsights[index]->setActive(true);
}

void WeaponsManager::yieldGunnerAt(int index) {
  // All gunners are switched on first, so that the one silenced by the previous selection works
  // again. A weapon index beyond this list silences nobody.
  for (const Ref<AIGunner> gunner : AIGunnersToDisable) {
    if (gunner) gunner->setEnabled(true);
  }
  if (index >= std::ssize(AIGunnersToDisable)) return;
  if (const Ref<AIGunner> gunner = AIGunnersToDisable[index]) {
    gunner->setEnabled(false);
    if (gunner->tGun) gunner->tGun->setLocalRotation({});
  }
}

void WeaponsManager::UpdateDesc(const std::string& description) {
  if (controlInput_ && controlInput_->textWEAPON) controlInput_->textWEAPON->text = description;
}

// Firing

void WeaponsManager::FireWeapon(int index) {
  if (!hasIndex(index)) return;
  // Sets the index without SetWeapon, so seat, sight and description stay as they were.
  currentWeaponIndex = index;
  fire = true;
  wake(kOnFrame);
  // Triggers now instead of waiting for onFrame, so a press that is released before the next frame
  // still fires.
  triggerSelected();
}

void WeaponsManager::StopWeapon(int index) {
  // An index outside the list leaves the selection alone but still ends the fire.
  if (hasIndex(index)) currentWeaponIndex = index;
  fire = false;
}

void WeaponsManager::FireWeaponCannon() {
  fireCannon = true;
  wake(kOnFrame);
  triggerCannon();
}

void WeaponsManager::StopWeaponCannon() { fire = fireCannon = false; }

void WeaponsManager::triggerSelected() {
  if (const Ref<Object> weapon = weaponAt(currentWeaponIndex)) {
    weapon->broadcast(fireMessage, currentWeaponIndex);
  }
}

void WeaponsManager::triggerCannon() {
  if (!useFireCannon) return triggerSelected();
  if (const Ref<Object> cannon = weaponAt(cannonWeaponIndex)) {
    cannon->broadcast(fireMessageCannon, cannonWeaponIndex);
  }
}

// The buttons

void WeaponsManager::TouchHold(const std::string& source) {
  if (isRemote) broadcast("SetRemoteMode");
  if (source == "tapFire") FireWeapon(currentWeaponIndex);
  if (source == "tapFireCannon") FireWeaponCannon();
}

void WeaponsManager::TouchRelease(const std::string& source) {
  // Lowers the weapons' burst latch, so that their next trigger reports a new start. The end of
  // this burst is sent from here.
  broadcast("FireOnceReset");
  if (source == "tapFire") {
    fire = false;
    if (!isRemote) sendUp("RemoteStopWeapon", currentWeaponIndex);
  } else if (source == "tapFireCannon") {
    StopWeaponCannon();
    if (!isRemote) sendUp("RemoteStopWeaponCannon");
  }
}

void WeaponsManager::TouchTap(const std::string& source) {
  if (source == "tapJettison") jettison();
  if (source != "tapWeapon") return;
  if (!gunnerSelectController) return SetWeapon(currentWeaponIndex + 1);
  // Set before the panel goes active, so that whatever runs on its activation already finds this
  // manager.
  gunnerSelectController->weaponMan = this;
  gunnerSelectController->object().setActive(true);
}

void WeaponsManager::jettison() {
  broadcast("JettisonNow");
  // Selecting the same weapon again goes through the whole selection, and so asks for its
  // description once more after the drop.
  SetWeapon(currentWeaponIndex);
  if (!isRemote) sendUp("JettisonWeapon");
}

// Rearming

void WeaponsManager::ReLoad() {
  if (!isRemote) callAfter("LateReLoad", kReloadDelay);
}

void WeaponsManager::LateReLoad() {
  const Ref<Object> vehicle = object().parent();
  // Goes through the whole vehicle and not just the weapons, as the broadcast starts at the
  // parent.
  if (!isAI && vehicle) vehicle->broadcast("SetOwnerPlayer", Realtime::localPlayer());
  if (const Ref<Object> weapon = weaponAt(currentWeaponIndex)) weapon->broadcast("ReplyWithDesc");
}

}  // namespace skyrend
