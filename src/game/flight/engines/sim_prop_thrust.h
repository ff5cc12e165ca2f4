#pragma once

#include "engine/scene/component.h"
#include "game/flight/job_slots.h"

namespace skyrend {

class SimAircraft;
class SimTurbineEngine;

/// One propeller: pushes the aircraft along its own axis, and rolls the player's against its turn.
class SimPropThrust final : public Component {
 public:
  static constexpr float kThrustPerHorsepowerRpm = 0.004f;  ///< N, whatever the speed and the air

  Ref<SimTurbineEngine> turbineEngine;
  Ref<SimAircraft> aircraft;
  bool isAI = false;
  float enginePowerHP = 1200;
  float engineTorqueFactor = 0.25f;  ///< N·m for each N; none in the easy flight model
  bool actEngTorque = true;
  float thrustForce = 0;  ///< N

  void SetAIAircraft() { isAI = true; }
  void DisableEngineTorque() { actEngTorque = false; }
  void EnableEngineTorque() { actEngTorque = true; }

 private:
  void onStart() override;
  void onStep() override;
  void SlowStart();
};

/// Works out the thrust of every propeller once a frame. A scene in which aircraft fly needs one.
class SimPropThrustJobSystem final : public Component {
 public:
  void AddPropThrust(Ref<SimPropThrust> propeller) { simPropThrusts.add(*propeller); }

 private:
  struct Slot {
    float engineRPM, enginePercent;
    float engineThrust;  ///< N
  };

  void onFrame() override;

  JobSlots<SimPropThrust, Slot> simPropThrusts;
};

}  // namespace skyrend
