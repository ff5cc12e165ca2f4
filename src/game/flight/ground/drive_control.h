#pragma once

// A tracked drive worked from the keyboard, in which each road wheel is a body driven by a torque.

#include "engine/core.h"

namespace skyrend {

class Body;

/// Reads W, A, S, D and the brake key X into a demand for each side, and parks the hull when it
/// stands. A left rate is negative forwards, a right one positive.
class DriveControl final : public Component {
 public:
  static constexpr int kEasyTurn = 0;     ///< pivots on the spot
  static constexpr int kClassicTurn = 1;  ///< only ever brakes one side

  float Torque = 2000;          ///< N·m at each wheel
  float Turn_Brake_Drag = 150;  ///< 1/s
  float Pivot_Turn_Rate = 0.3f;
  int turnType = kEasyTurn;
  bool Acceleration_Flag = false;      ///< the wheels' speed is ramped
  float Acceleration_Time = 4;         ///< s
  float Deceleration_Time = 0.1f;      ///< s
  bool Torque_Limitter = false;        ///< the torque falls on a climb
  float Max_Slope_Angle = 45;          ///< degrees at which none is left
  int speedStep = 0;                   ///< divides that angle, unless it is 0
  float ParkingBrake_Velocity = 0.5f;  ///< m/s and rad/s
  float ParkingBrake_Lag = 0.5f;       ///< s
  Ref<Body> bodyRigidbody;

  float L_Input_Rate = 0, R_Input_Rate = 0;
  float L_Brake_Drag = 0, R_Brake_Drag = 0;
  float L_Speed_Rate = 0, R_Speed_Rate = 0;  ///< 0 to 1, when ramped
  bool Is_Forward_L = true, Is_Forward_R = true;
  bool Stop_Flag = true;  ///< no drive is asked for
  bool Parking_Brake = false;

 private:
  /// One side's speed in each direction, of which at most one is above zero.
  struct Ramp {
    float forward = 0;
    float backward = 0;
  };

  void onCreate() override { defaultTorque = Torque; }
  void onFrame() override;
  void onStep() override;

  void brake();
  void drive(float vertical, float horizontal);
  void accelerate();
  void advance(Ramp& ramp, bool& forwards, float demand) const;
  void limitTorque();

  float defaultTorque = 0;
  float lagCount = 0;  ///< s spent nearly at rest
  Ramp left_, right_;
};

/// On a road wheel, beside its body.
class WheelDriver final : public Component {
 public:
  Ref<DriveControl> driveControlScript;
  bool isLeft = false;
  bool Drive_Flag = true;
  bool Use_BrakeTurn = true;
  float maxAngVelocity = 0;  ///< rad/s

 private:
  void onStep() override;
};

}  // namespace skyrend
