#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraftControl;
class SimAirfoil;

/// Takes ailerons and rudder from the pilot, at random, as the aircraft's health falls.
class SimPlaneDamageControlSystem final : public Component {
 public:
  Template smoke;  ///< left where a surface broke off
  Ref<SimAircraftControl> aircraftControl;
  std::vector<Ref<Object>> ail_left_renders, ail_right_renders, ele_renders, rud_renders;
  bool isAI = false;
  bool isLeftAilDamaged = false, isRightAilDamaged = false;
  bool isElevatorDamaged = false, isRudderDamaged = false;

  void HealthUpdate(float percent);
  void RandomControlSurfaceDamage();
  /// "LeftAil", "RightAil", "Elevator" or "Rudder" is lost.
  void PlaneDamageSync(const std::string& name);
  Routine ControlSurfaceDamage(Ref<Object> piece);
  void RePair();
  void SetAIAircraft() { isAI = true; }

 private:
  struct Surface;
  static const std::array<Surface, 4> kSurfaces;

  std::array<Ref<SimAirfoil>, 4> airfoils_;  ///< the lost ones, as in kSurfaces
  std::vector<Ref<Object>> smokes_;
};

}  // namespace skyrend
