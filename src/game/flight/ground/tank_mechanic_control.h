#pragma once

#include "game/flight/ground/ground_drive.h"

namespace skyrend {

class TrackAnimation;

/// Turns the joystick into a demand for each track.
class TankMechanicControl final : public GroundDrive {
 public:
  std::vector<Ref<HingeJoint>> wheels_L;
  std::vector<Ref<HingeJoint>> wheels_R;
  Ref<TrackAnimation> trackAnimation;  ///< not at or above this object, which hears its failure
  float engine_torque = 240;
  float maxWheelVelocity = 1500;  ///< degrees a second
  bool isAI = false;

  float motor_force = 100;     ///< N·m at each road wheel
  float targetVel = 0;         ///< degrees a second at full demand
  float leftWheelControl = 0;  ///< 0 to 1
  float rightWheelControl = 0;

  void SetAIAircraft() { isAI = true; }
  void SetEngineHP(float hp);
  void ApplyMotorForce() { motor_force = engine_torque * tracks::kMotorForcePerTorque; }
  void EngineFailed();

 private:
  void onStart() override;
  void onFrame() override;
  void onStep() override;
};

}  // namespace skyrend
