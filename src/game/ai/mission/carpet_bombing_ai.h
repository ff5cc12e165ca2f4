#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class WeaponDrop;

/// Lets a level bomber's load go, roughly where it will carry to a waypoint.
class CarpetBombing_AI final : public Component {
 public:
  enum class Step { Approach, Prepare, AwaitDropPoint, Release, Leave };

  Ref<Object> tTarget;
  Ref<SimAircraft> aircraft;
  std::vector<Ref<WeaponDrop>> weaponDrops;  ///< of all its loadouts; the active ones count
  float distToDrop = 0;                      ///< m that a store would travel
  float distToTarget = 0;                    ///< m over the ground
  Step step = Step::Approach;
  float g = 9.80665f;  ///< m/s²

 private:
  void onEnable() override { repeat("SlowUpdate", 0.25f, 0.25f); }
  void onDisable() override;

  void SlowUpdate();
  void EjectNow() { cancel("SlowUpdate"); }

  std::vector<Ref<WeaponDrop>> fittedDrops() const;
  void release();
  void closeUp();
};

}  // namespace skyrend
