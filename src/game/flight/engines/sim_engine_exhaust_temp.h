#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimTurbineEngine;

/// For the gauge: an exhaust that heats with power and cools with airspeed.
class SimEngineExhaustTemp final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  Ref<SimTurbineEngine> turbineEngine;
  float tempMax = 1000;              ///< degrees
  float heatUpFactor = 0.1f;         ///< per second, at full power
  float coolDownFactor = 0.005f;     ///< per second, for each (m/s)²
  float coolerSystemFactor = 0.01f;  ///< per second
  float exhaustTemp = 0;             ///< degrees

 private:
  void onFrame() override;
};

}  // namespace skyrend
