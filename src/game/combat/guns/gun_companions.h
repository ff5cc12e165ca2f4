#pragma once

#include "engine/core.h"

namespace skyrend {

class MultipleGunShootManager;

/// Shrinks a bar as a gun set's ammunition runs down.
class MultipleGunAmmoCounter final : public Component {
 public:
  Ref<MultipleGunShootManager> multipleGunMan;
  Ref<Object> tAmmoBar;
  std::string scaleAxis = "Z";  ///< "X", "Y" or "Z"

  void Fire() { SlowUpdate(); }
  void ReLoad();

 private:
  void onStart() override { SlowUpdate(); }
  void SlowUpdate();
};

/// Tells the player when a slow main gun is ready for its next round.
class ReloadNotificationEachBulletFire final : public Component {
 public:
  std::string notificationString = "Main Gun Reloaded";
  Ref<MultipleGunShootManager> multipleGunShoot;
  bool isAI = false;

  void Fire();
  void SetAIAircraft() { isAI = true; }

 private:
  void onStart() override;
  void SendNotification();
};

/// Plays its object's animation, such as a barrel's recoil, at each shot.
class PlayAnimationWhenFire final : public Component {
 public:
  void Fire();
  void Trigger() { Fire(); }
};

}  // namespace skyrend
