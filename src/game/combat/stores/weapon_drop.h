#pragma once

#include "game/combat/weapon.h"

namespace skyrend {

class AnimationMixer;

/// A group of stores: releases one from each pylon in turn, and works the bomb-bay doors.
class WeaponDrop final : public Weapon {
 public:
  WeaponDrop() { weaponDesc = "Mk7 Napalms"; }

  float bombBayCloseSpeed = 1;
  float bombBayOpenSpeed = 2;
  Ref<AnimationMixer> animationMixer;
  bool autoOpenBombBay = false;  ///< the stores are in a bay that opens when they are selected
  bool alwaysOpenBombBay = false;
  int fullLoad = 4;
  int count = 4;
  bool autoFindWeaponHanger = false;  ///< take all pylons below as the loads
  std::vector<Ref<Object>> loads;     ///< the pylons, in the order of release
  float dropRate = 500;               ///< two thirds of the frames between two releases
  bool willJettison = false;
  bool activateSiren = false;  ///< selecting it arms the dive siren
  bool tempPause = false;      ///< the bay is still opening

  void Trigger(std::optional<int> index);
  void WeaponAct();
  void WeaponDeAct();
  void JettisonNow();
  void ReLoad();
  void ReplyWithDesc();

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  void LateStart();
  void LateWeaponAct() { tempPause = false; }
  void JetRepeat();
  void AutoReLoad();
  void LateUpdateDesc() { ReplyWithDesc(); }

  void releaseNext();
  void becomeEmpty();
  void moveBayDoors(bool open, float speed);
  void show(const std::string& description);

  float framesSinceRelease_ = 0;
  std::size_t nextPylon_ = 0;
  std::size_t leftToJettison_ = 0;
};

}  // namespace skyrend
