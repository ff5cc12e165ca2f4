#pragma once

#include "engine/core.h"

namespace skyrend {

class AudioSource;
class Body;
class Collider;
class Player;
class SimAircraft;

/// A barrel: each "Fire" sends off one projectile, at the carrier's velocity plus the muzzle speed.
class SimMachineGun final : public Component {
 public:
  Ref<Player> ownerPlayer;
  Ref<Object> myTarget;
  float timer = 0;      ///< s, the fuse of flak shells
  float targetASL = 0;  ///< m, their burst height
  int mySide = 1;
  Ref<SimAircraft> simAircraft;  ///< the carrier, if it flies
  Ref<Body> aircraftRig;         ///< the carrier otherwise; it takes the recoil
  Template goBullet;
  Ref<Object> muzzleFlash;
  std::vector<Ref<Collider>> collidersToIgnore;
  bool bulletOutAtMuzzle = true;  ///< rounds start at the flash rather than at the barrel
  bool isObserver = false;
  bool isAI = false;
  bool isDestroyed = false;
  Ref<Object> tGunAim;        ///< if set, the barrel turns to it at the start
  float recoil_factor = 0;    ///< N a shot
  float cameraVibration = 5;  ///< a shot

  void Fire();
  void FireWithTarget(Ref<Object> target);
  void SetSide(int side) { mySide = side; }
  void SetOwnerPlayer(Ref<Player> player) { ownerPlayer = player; }
  void SetAIMode() { isAI = true; }
  void SetAIAircraft() { isAI = true; }
  void SetObserverMode() { isObserver = true; }
  void SetTarget(Ref<Object> target) { myTarget = target; }
  void SetTimer(float seconds) { timer = seconds; }
  void SetTargetASL(float height) { targetASL = height; }
  void Explode() { isDestroyed = true; }
  float muzzleSpeed() const { return muzzleSpeed_; }  ///< m/s

 private:
  void onCreate() override;
  void onStart() override;

  void HideFlash();

  void launch(Object& round);
  void brief(Object& round);

  Ref<AudioSource> sound_;
  float muzzleSpeed_ = 0;  ///< m/s
  int sinceTracer_ = 0;    ///< rounds
};

}  // namespace skyrend
