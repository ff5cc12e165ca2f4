#pragma once

// Cars and half-tracks.

#include "game/flight/ground/ground_drive.h"

namespace skyrend {

class AudioSource;
class WheelCollider;

/// Steers, drives and brakes the wheels. A centred stick brakes.
class CarMechanicControl final : public GroundDrive {
 public:
  static constexpr float kTorquePerHp = 20;  ///< N·m at each driven wheel

  float engine_HP = 90;
  float maxSteeringAngle = 20;  ///< degrees
  std::vector<Ref<WheelCollider>> tractionWheels_Front;
  std::vector<Ref<WheelCollider>> tractionWheels_Rear;
  std::vector<Ref<WheelCollider>> steeringWheels;
  Ref<Object> tSteeringWheel;

  void SetEngineHP(float hp) { engine_HP = hp; }

 private:
  void onStart() override;
  void onStep() override;
  void steer(float stick);
  void power(const std::vector<Ref<WheelCollider>>& wheels, float brakeTorque) const;
};

/// Runs a half-track's tracks by the throttle of its car's drive.
class CarHalfTrackMechanicControl final : public Component {
 public:
  Ref<CarMechanicControl> carMechanicControl;
  Ref<Body> mainRig;
  std::vector<Ref<HingeJoint>> wheels;
  float maxSpeed_ms = 13;
  float engine_torque = 240;
  float maxWheelVelocity = 1500;  ///< degrees a second

  float motor_force = 100;  ///< N·m at each road wheel

  void ApplyMotorForce() { motor_force = engine_torque * tracks::kMotorForcePerTorque; }

 private:
  void onStart() override { ApplyMotorForce(); }
  void onFrame() override;
};

class CarMechanicSound final : public Component {
 public:
  Ref<Body> mainRig;
  Ref<AudioSource> audio_Engine;
  Ref<CarMechanicControl> carMecControl;  ///< none on another player's car
  float audio_idle_pitch = 0.3f;
  float audio_accel_fact = 0.05f;
  float audio_vol_fact = 1.5f;

 private:
  void onFrame() override;
};

/// Keeps a visible wheel on its collider, and has the ground throw up dust under it.
class CarMechanicWheelAnimation final : public Component {
 public:
  Ref<WheelCollider> wheelCol;
  Ref<Object> tWheel;

 private:
  void onStart() override;
  void onFrame() override;
};

}  // namespace skyrend
