#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimAircraftControl;
class WheelCollider;

/// Brakes a wheel of the player's aircraft while the throttle is closed, and stops it in the air.
class WheelBrake final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<SimAircraftControl> aircraftControl;
  Ref<WheelCollider> wc;
  bool isAI = false;
  float maxBrakeTorque = 250;            ///< N·m
  float throttle_min_activated = 0.15f;  ///< it brakes below this
  float maxAirspeed = 25;                ///< m/s, and not above this
  bool handbrakeMode = true;

 private:
  void onFrame() override;
};

}  // namespace skyrend
