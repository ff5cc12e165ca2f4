/*
 * Turns trigger messages into shots at a limited rate. The triggers share one gate on sinceShot_,
 * which the frame step advances and an admitted shot resets; beyond it the ammunition is checked
 * and the barrels are told to fire. The same clock mutes a looping sound once shots stop.
 */
#include "game/combat/guns/multiple_gun_shoot_manager.h"

#include "engine/audio/audio_source.h"
#include "game/combat/weapons_manager.h"
#include "game/core/settings/global_network.h"
#include "game/core/surroundings.h"

namespace skyrend {

namespace {

constexpr int kEndlessLoad = 10000;         // rounds
constexpr float kUnlimitedReloadTime = 30;  // s
constexpr float kGateTolerance = 1e-5f;     // s; frame times that add up to the interval reach it

}  // namespace

COMPONENT(MultipleGunShootManager, BASE(Weapon),
          FIELDS(Weapons, fullLoad, count, alternateWeapon, continous_sound, fireRatePerMinute,
                 activateSiren),
          MESSAGES(Trigger, TriggerCannon, TriggerByAIGunner, ReLoad, ReplyWithDesc, ReloadGun));

void MultipleGunShootManager::onCreate() {
  // Replaced before the count is filled, so an endless set starts with 10000 rounds rather than
  // -1.
  if (fullLoad == -1) fullLoad = kEndlessLoad;
  count = fullLoad;
}

void MultipleGunShootManager::onStart() {
  sound_ = get<AudioSource>();
  if (!sound_ || !continous_sound) return;
  sound_->loop = true;
  sound_->mute = true;
  sound_->play();
}

void MultipleGunShootManager::onFrame() {
  // The loop is heard until a shot is overdue.
  const bool overdue = sinceShot_ > shotInterval();
  if (continous_sound && sound_ && overdue) sound_->mute = true;
  sinceShot_ += Clock::delta();
  if (count == 0 && GlobalNetwork::isUnlimitedCannon && !isRemote && !isAI) beginUnlimitedReload();
  // A computer's set or a copy, overdue, waits for nothing but its next shot, which the gate lets
  // through however much longer it has waited: hundreds of them leave the frame's list until then.
  if (overdue && (isRemote || isAI)) rest(kOnFrame);
}

// The clock stands still while the set rests. If the rate were lowered then, the longer interval
// might never be reached, so the frame step has to run again.
void MultipleGunShootManager::onFieldsChanged() { wake(kOnFrame); }

void MultipleGunShootManager::Trigger(std::optional<int> index) {
  TriggerCannon(index);
  ReplyWithDesc();
}

void MultipleGunShootManager::TriggerCannon(std::optional<int> index) {
  if (!passRateGate()) return;
  // An empty set has already reset its clock at the gate, so a held trigger reports the end at
  // most once per interval.
  if (count <= 0) return reportBurstEnd(index.value_or(myWeaponIndex));
  reportBurstStart(index.value_or(myWeaponIndex));
  // A salvo of 6 barrels with 4 rounds left ends at 0 and still fires them all. A remote copy does
  // not count down.
  if (!isRemote) count = std::max(count - roundsPerShot(), 0);
  fireBarrels();
}

void MultipleGunShootManager::TriggerByAIGunner() {
  if (passRateGate() && count > 0) fireBarrels();
}

bool MultipleGunShootManager::passRateGate() {
  // At 500 rounds a minute the interval is 0.12 s. The clock starts at infinity, so the first shot
  // passes at once.
  if (sinceShot_ + kGateTolerance < shotInterval()) return false;
  sinceShot_ = 0;
  wake(kOnFrame);
  return true;
}

int MultipleGunShootManager::roundsPerShot() const {
  return alternateWeapon ? 1 : static_cast<int>(Weapons.size());
}

void MultipleGunShootManager::fireBarrels() {
  playSound();
  // An empty barrel list takes this path too, which keeps the modulus below from dividing by zero.
  if (!alternateWeapon || Weapons.empty()) return void(broadcast("Fire"));
  // Three barrels fire in the order 0, 1, 2, 0. A barrel that is gone still uses up its turn.
  const Ref<Object> barrel = Weapons[nextBarrel_++ % Weapons.size()];
  if (barrel) barrel->broadcast("Fire");
}

void MultipleGunShootManager::playSound() {
  if (!sound_) return;
  if (continous_sound) {
    sound_->mute = false;
  } else {
    sound_->play();
  }
}

void MultipleGunShootManager::ReLoad() {
  count = fullLoad;
  ReplyWithDesc();
}

void MultipleGunShootManager::ReplyWithDesc() {
  sendUp("ActivateSiren", activateSiren);
  if (isAI || isRemote) return;
  const std::string description = isPending("ReloadGun") ? "Reloading..." : describeCount(count);
  sendUp("UpdateDesc", description);
  const auto manager = weaponManager ? weaponManager->get<WeaponsManager>() : nullptr;
  if (manager && manager->currentWeaponIndex == myWeaponIndex) manager->UpdateDesc(description);
}

void MultipleGunShootManager::beginUnlimitedReload() {
  // The frame step calls this for as long as the set is empty; the check keeps it to one timer and
  // one message.
  if (isPending("ReloadGun")) return;
  callAfter("ReloadGun", kUnlimitedReloadTime);
  tellEnvironment("showText", "Weapon reloading, wait 30 seconds!");
}

void MultipleGunShootManager::ReloadGun() {
  count = fullLoad;
  tellEnvironment("showText", "Weapon Reloaded!");
}

}  // namespace skyrend
