#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class HUDPanel_controller;
class SimGunConvergence;
class SimRadar;
class SimRangeDisplay;

/// Shows the spot to shoot at so that the bullets meet the nearest enemy.
class SimBulletLeadCalc final : public Component {
 public:
  Ref<Body> myRigid;
  Ref<SimRadar> radar;
  Ref<SimRangeDisplay> rangeDisplay;
  Ref<Object> tAimPoint;  ///< made at the start, unless the room forbids such aids

 private:
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  /// Where the circle is drawn for the target: on the guns' line to where their rounds meet it.
  Vec3 aimPointFor(const Body& target) const;

  /// m/s, the mean of the aircraft's own guns that are in use.
  float muzzleSpeed() const;

  Ref<HUDPanel_controller> hud_;
  Ref<SimGunConvergence> aimed_;  ///< the guns that the sight aims
};

}  // namespace skyrend
