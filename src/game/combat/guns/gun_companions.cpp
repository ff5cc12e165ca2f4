/*
 * Reacts to a gun set's shots and reloads with an ammunition bar, a reload notice and a barrel
 * animation. The bar and the notice read the set's figures and never change them.
 */
#include "game/combat/guns/gun_companions.h"

#include "engine/animation/animation_player.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"

namespace skyrend {

COMPONENT(MultipleGunAmmoCounter, FIELDS(multipleGunMan, tAmmoBar, scaleAxis),
          MESSAGES(Fire, ReLoad, SlowUpdate));

void MultipleGunAmmoCounter::ReLoad() { callAfter("SlowUpdate", 2); }

void MultipleGunAmmoCounter::SlowUpdate() {
  // Guards the index below, which is the letter's offset from 'X': "Y" gives component 1, while
  // another letter would fall outside the vector.
  if (scaleAxis != "X" && scaleAxis != "Y" && scaleAxis != "Z") return;
  Vec3 scale(1);
  scale[scaleAxis[0] - 'X'] = fractionOf(0, multipleGunMan->fullLoad, multipleGunMan->count);
  tAmmoBar->setLocalScale(scale);
}

COMPONENT(ReloadNotificationEachBulletFire, FIELDS(notificationString, multipleGunShoot, isAI),
          MESSAGES(Fire, SetAIAircraft, SendNotification));

void ReloadNotificationEachBulletFire::onStart() {
  if (isAI || multipleGunShoot->isRemote) destroy();
}

void ReloadNotificationEachBulletFire::Fire() {
  // At 10 rounds a minute the interval is 6 s, so the notice comes 6 s after the shot.
  if (!multipleGunShoot->isRemote) callAfter("SendNotification", multipleGunShoot->shotInterval());
}

void ReloadNotificationEachBulletFire::SendNotification() {
  if (!isAI) StatTextManager::post(notificationString);
}

COMPONENT(PlayAnimationWhenFire, MESSAGES(Fire, Trigger));

void PlayAnimationWhenFire::Fire() {
  const Ref<AnimationPlayer> animation = get<AnimationPlayer>();
  // A shot during a running animation does not restart it.
  if (animation && !animation->isPlaying()) animation->play();
}

}  // namespace skyrend
