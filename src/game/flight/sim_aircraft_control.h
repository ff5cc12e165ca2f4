#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimAirfoil;

/// The control law: turns stick and pedals into deflections of the control surfaces, smaller at
/// speed and damped by the rates of roll and pitch, and holds the throttle for the engines.
class SimAircraftControl final : public Component {
 public:
  static constexpr int kOrder = -40;  ///< after the autopilots; before the surfaces and the systems
  static constexpr float kFullDeflectionSpeed = 60;  ///< m/s; faster, the surfaces move less
  static constexpr float kAileronShare = 0.25f;  ///< of AilInputGain, over the speed, in degrees
  static constexpr float kElevatorShare = 0.4f;  ///< likewise of EleInputGain
  static constexpr float kElevatorShown = 0.2f;  ///< ouputEle for each degree

  Ref<SimAircraft> aircraft;
  Ref<SimAirfoil> ailLeft, ailRight;  ///< damage clears a surface to take it out of control
  Ref<SimAirfoil> eleLeft, eleRight;
  Ref<SimAirfoil> rudder, rudder2;
  bool isAI = false;
  float bankGain = 0;   ///< degrees of aileron against each rad/s of roll
  float pitchGain = 0;  ///< degrees of elevator against each rad/s of pitch
  float AilInputGain = -200;
  float EleInputGain = -2000;
  float RuddInputGain = -10;  ///< halved at start

  bool enablePilotInput = true;     ///< take the three axes from the player's controls
  bool enableThrottleInput = true;  ///< likewise the throttle
  float inputAil = 0;               ///< -1 to 1, positive rolls right
  float inputEle = 0;               ///< positive lowers the nose
  float inputRud = 0;               ///< positive yaws right
  float inputThrottle = 0;          ///< 0 to 1

  float controlSpeedSens_Ele = 1;  ///< authority, 0 to 1
  float controlSpeedSens_Ail = 1;
  float controlSpeedSens_Rud = 1;  ///< only of what is shown
  float inputAil_fluttering = 0;
  float inputEle_fluttering = 0;
  float inputRud_fluttering = 0;

  float bankOffset = 0;   ///< degrees of aileron asked for, before damping
  float pitchOffset = 0;  ///< the same of elevator
  float ouputAil = 0;     ///< what the model's surfaces show
  float ouputEle = 0;
  float ouputRud = 0;

  void SetAIAircraft() { isAI = true; }
  void PilotEjected();
  void Explode() { PilotEjected(); }

 private:
  void onStart() override;
  void onStep() override;
  void readPilot();
};

}  // namespace skyrend
