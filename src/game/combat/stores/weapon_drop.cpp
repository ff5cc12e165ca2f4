/*
 * Trigger releases the next pylon's store, at a pace counted in frames, then lowers the count and
 * sends out the new description. At zero the bay closes and, in Easy, a reload is scheduled, whose
 * broadcast refills both this count and the pylons. A jettison empties the count at once and lets
 * the pylons go one after another. Selecting a weapon with a bay holds the trigger until the doors
 * have had time to open.
 */
#include "game/combat/stores/weapon_drop.h"

#include "game/combat/stores/weapon_hanger.h"
#include "game/core/global.h"
#include "game/core/settings/global_network.h"
#include "game/flight/animation_mixer.h"

namespace skyrend {

namespace {

constexpr float kFramesPerDropRate = 1.5f;
constexpr float kAtOnce = 200;          // a door speed
constexpr float kBayOpeningTime = 5;    // s
// Longer than the second a pylon takes to hang its first store, which has to be there to hear the
// notice.
constexpr float kMountNoticeDelay = 5;  // s
constexpr float kEasyReloadTime = 60;   // s
constexpr float kRecountDelay = 3;      // s
constexpr const char* kReloading = "Reloading 60s...";

bool reloadsByItself() { return Global::gameDifficultySelector == "Easy"; }

}  // namespace

COMPONENT(WeaponDrop, BASE(Weapon),
          FIELDS(bombBayCloseSpeed, bombBayOpenSpeed, animationMixer, autoOpenBombBay,
                 alwaysOpenBombBay, fullLoad, count, autoFindWeaponHanger, loads, dropRate,
                 willJettison, activateSiren, tempPause),
          MESSAGES(Trigger, WeaponAct, WeaponDeAct, JettisonNow, ReLoad, ReplyWithDesc, LateStart,
                   LateWeaponAct, JetRepeat, AutoReLoad, LateUpdateDesc));

void WeaponDrop::onCreate() {
  count = fullLoad;
  if (alwaysOpenBombBay) moveBayDoors(true, kAtOnce);
}

void WeaponDrop::onStart() {
  callAfter("LateStart", kMountNoticeDelay);
  if (!autoFindWeaponHanger) return;
  loads.clear();
  for (const auto pylon : object().allBelow<WeaponHanger>()) loads.emplace_back(pylon->object());
}

void WeaponDrop::onFrame() { ++framesSinceRelease_; }

void WeaponDrop::LateStart() {
  if (autoOpenBombBay) broadcast("SetInternalBombMount");
}

void WeaponDrop::moveBayDoors(bool open, float speed) {
  if (animationMixer) animationMixer->BombBayOpen(open, speed);
}

void WeaponDrop::WeaponAct() {
  if (!animationMixer || !autoOpenBombBay) return;
  tempPause = true;
  logInfo("Open Bomb Bay");
  if (count > 0) moveBayDoors(true, bombBayOpenSpeed);
  // A call left over from an earlier selection would otherwise end this wait early.
  cancel("LateWeaponAct");
  callAfter("LateWeaponAct", kBayOpeningTime);
}

void WeaponDrop::WeaponDeAct() {
  tempPause = false;
  if (!animationMixer || !autoOpenBombBay) return;
  logInfo("Close Bomb Bay");
  if (!alwaysOpenBombBay) moveBayDoors(false, bombBayCloseSpeed);
}

void WeaponDrop::Trigger(std::optional<int> index) {
  // At the default rate of 500 this needs 750 frames between releases.
  if (tempPause || framesSinceRelease_ < dropRate * kFramesPerDropRate) return;
  // Reset even when nothing is left, so an empty weapon reports at the same pace.
  framesSinceRelease_ = 0;
  if (count <= 0 || loads.empty()) return reportBurstEnd(index.value_or(myWeaponIndex));
  reportBurstStart(index.value_or(myWeaponIndex));
  releaseNext();
  ReplyWithDesc();
  if (count == 0) becomeEmpty();
}

void WeaponDrop::releaseNext() {
  for (const Ref<Object> pylon : loads) {
    // All guide cameras go off before one comes on, so that only the newest store's is live.
    if (pylon) pylon->broadcast("DeActivateGuide");
  }
  --count;
  // With four pylons the turns go 0, 1, 2, 3 and back to 0. The count has already dropped, so a
  // lost pylon uses up its turn.
  const Ref<Object> pylon = loads[nextPylon_++ % loads.size()];
  if (!pylon) return;  // it went with its wing
  pylon->broadcast("ActivateGuide");
  pylon->broadcast("Fire");
}

void WeaponDrop::becomeEmpty() {
  // This shuts even a bay that is always open; ReLoad opens that one again.
  moveBayDoors(false, bombBayCloseSpeed);
  if (!reloadsByItself()) return;
  callAfter("AutoReLoad", kEasyReloadTime);
  show(kReloading);
}

void WeaponDrop::JettisonNow() {
  if (!willJettison || loads.empty()) return;
  logInfo("{}: jettison", object().name());
  // Zeroed before the pylons let go, so that Trigger can release nothing meanwhile.
  count = 0;
  leftToJettison_ = loads.size();
  cancel("JetRepeat");
  // A full load of 4 gives a release every 0.25 s; the lower bound of 1 avoids dividing by zero.
  repeat("JetRepeat", 0, 1.f / static_cast<float>(std::max(fullLoad, 1)));
  becomeEmpty();
}

void WeaponDrop::JetRepeat() {
  if (leftToJettison_ == 0) return cancel("JetRepeat");
  // Counts down, so the last pylon in the list goes first.
  if (const Ref<Object> pylon = loads[--leftToJettison_]) pylon->broadcast("JettisonDrop");
  ReplyWithDesc();
}

void WeaponDrop::AutoReLoad() {
  broadcast("ReLoad");
  callAfter("LateUpdateDesc", kRecountDelay);
}

void WeaponDrop::ReLoad() {
  count = fullLoad;
  if (alwaysOpenBombBay) moveBayDoors(true, kAtOnce);
}

void WeaponDrop::ReplyWithDesc() {
  if (GlobalNetwork::isUnlimitedFuel && contains(weaponDesc, "Drop Tanks")) {
    sendUp("UpdateDesc", "OFF");
  } else {
    show(count > 0 || !reloadsByItself() ? describeCount(count) : kReloading);
  }
  sendUp("ActivateSiren", activateSiren);
}

void WeaponDrop::show(const std::string& description) {
  if (isRemote) return;
  sendUp("UpdateDesc", description);
  if (weaponManager) weaponManager->send("UpdateDesc", description);
}

}  // namespace skyrend
