#pragma once

// Two ways to pitch a body without lifting surfaces.

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimAircraftControl;

/// Helps the elevator with a torque that grows with the stick and the airspeed.
class SimTorqueControl final : public Component {
 public:
  Ref<SimAircraftControl> aircraftControl;
  Ref<SimAircraft> aircraft;
  float elevatorTorqueFactor = 100;   ///< N·m for each m/s, at full stick
  float elevatorTorqueSmooth = 0.5f;  ///< per second
  float elevatorTorque = 0;           ///< N·m

 private:
  void onStep() override;
};

/// Pitches the body of its own object towards a height above the ground.
class SimAircraft_AI final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  float maxPitchTorque = 100000;  ///< N·m
  float minAGL = 1000;            ///< m
  float maxPitchAngle = 60;       ///< degrees
  float pitchTorque = 0;          ///< N·m, nose up

 private:
  void onFrame() override;
  void onStep() override;
};

}  // namespace skyrend
