#pragma once

#include "game/combat/weapon.h"

namespace skyrend {

class AudioSource;

/// A gun set: paces the rate of fire, counts the ammunition and tells its barrels to "Fire".
class MultipleGunShootManager final : public Weapon {
 public:
  std::vector<Ref<Object>> Weapons;  ///< the barrels
  int fullLoad = 19;                 ///< rounds; -1 for as good as endless
  int count = 19;                    ///< rounds left
  bool alternateWeapon = false;      ///< one barrel a shot, in turn, instead of a salvo
  bool continous_sound = false;      ///< its audio source is a loop, heard while it fires
  float fireRatePerMinute = 500;
  bool activateSiren = false;  ///< selecting it arms the dive siren

  void Trigger(std::optional<int> index);
  void TriggerCannon(std::optional<int> index);
  /// Computer gunners use no ammunition and report nothing.
  void TriggerByAIGunner();
  void ReLoad();
  void ReplyWithDesc();

  float shotInterval() const { return 60 / fireRatePerMinute; }  ///< s
  void onFieldsChanged() override;

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  void ReloadGun();

  bool passRateGate();
  int roundsPerShot() const;
  void fireBarrels();
  void playSound();
  void beginUnlimitedReload();

  Ref<AudioSource> sound_;
  float sinceShot_ = kInfinity;  ///< s
  std::size_t nextBarrel_ = 0;
};

}  // namespace skyrend
