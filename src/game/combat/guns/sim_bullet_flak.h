#pragma once

#include "game/combat/munition.h"

namespace skyrend {

/// The fuse of an anti-aircraft shell. Only the master deals the burst's damage, so that it counts
/// once however many see it.
class SimBulletFlak final : public Munition {
 public:
  SimBulletFlak() { damage = 300; }

  float damageRadius = 50;  ///< m; a metre from the burst takes a point off the damage
  float timer = 3;          ///< s
  float targetASL = 0;      ///< m
  Template flakExplosion;
  bool useTargetASL = false;  ///< bursts by height rather than by time
  float flak_timer_max_second = 4;
  float timer_error = 0;  ///< s either way

  void SetTimer(float seconds);
  void SetTargetASL(float height) { targetASL = height; }

 private:
  void onStart() override;
  void onFrame() override;

  bool isDue() const;

  double startTime_ = 0;  ///< s
};

}  // namespace skyrend
