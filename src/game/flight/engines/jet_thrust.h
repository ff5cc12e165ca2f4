#pragma once

// Sources of thrust without a propeller. Each pushes along its own axis, at its own position.

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimAtmosphere;
class SimTurbineEngine;

/// Thrust that grows with the square of the engine's speed, and thins with the air.
class SimJetThrust final : public Component {
 public:
  Ref<SimAtmosphere> atmosphere;
  Ref<SimTurbineEngine> turbineEngine;
  Ref<SimAircraft> aircraft;
  float RPM_Thurst_Ratio = 1;       ///< N for each rpm, before the density
  float AfterBurnerThrust = 29410;  ///< N, likewise
  float engineThrust = 0;           ///< N, dry and before the density
  float thrustForce = 0;            ///< N

 private:
  void onStart() override;
  void onFrame() override;
  void onStep() override;
};

/// Thrust in proportion to the engine's speed above idle.
class SimJetThrust2 final : public Component {
 public:
  Ref<SimAtmosphere> atmosphere;
  Ref<SimTurbineEngine> turbineEngine;
  Ref<SimAircraft> aircraft;
  float engineMILThrust_N = 33800;  ///< before the density
  float thrustForce = 0;            ///< N

 private:
  void onFrame() override;
  void onStep() override;
};

/// A steady push on the body of its own object.
class SimEngineForAI final : public Component {
 public:
  float maxThrust = 10000;  ///< N
  float throttleControl = 0;

 private:
  void onStep() override;
};

}  // namespace skyrend
