/*
 * Reads the joystick each frame and leaves a target velocity and a share for each track in fields,
 * which the physics step then passes to the wheel motors. Engine power reaches the wheels through
 * motor_force alone, so a change of engine_torque needs ApplyMotorForce() after it. Failure stops
 * the motors and is passed on to the track animation.
 */
#include "game/flight/ground/tank_mechanic_control.h"

#include "engine/physics/joints.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/flight/ground/track_animation.h"

namespace skyrend {

COMPONENT(TankMechanicControl, BASE(GroundDrive),
          FIELDS(wheels_L, wheels_R, trackAnimation, engine_torque, maxWheelVelocity, isAI,
                 motor_force, targetVel, leftWheelControl, rightWheelControl),
          MESSAGES(SetAIAircraft, SetEngineHP, EngineFailed), UNSENT(ApplyMotorForce));

void TankMechanicControl::onStart() {
  // Replaces the default motor_force: a torque of 240 gives 240 * 50 = 12000.
  ApplyMotorForce();
  startDriving();
  if (isAI) cockpit.statusLine = nullptr;
  CockpitPanel::_AccelerometerCalibrate();
  maxWheelVelocity *= terrainFactor();
}

void TankMechanicControl::onFrame() {
  const Vec2 stick = CockpitPanel::vehicle_joyStick;
  speed = tracks::speedOf(*mainRig, maxSpeed_ms);
  showSpeed();

  const bool reversing = stick.y <= tracks::kReverseStick;
  const float direction = reversing ? -1 : 1;
  x = direction * stick.x * 0.5f;
  throttle = std::abs(stick.y);
  // The sign is carried here, as the track shares run from 0 to 1. Stick (0.4, -0.5) gives x =
  // -0.2 and throttle 0.5, so left 0.3 and right 0.7, both turning backwards.
  targetVel = direction * tracks::wheelRate(maxWheelVelocity, reversing, speed > maxSpeed_ms);
  // At full throttle the clamp leaves steering only the inner track to slow: throttle 1 and x 0.5
  // give 1 and 0.5.
  leftWheelControl = clamp01(throttle + x);
  rightWheelControl = clamp01(throttle - x);
}

void TankMechanicControl::onStep() {
  tracks::drive(wheels_L, targetVel * leftWheelControl, motor_force, speed);
  tracks::drive(wheels_R, targetVel * rightWheelControl, motor_force, speed);
}

void TankMechanicControl::SetEngineHP(float hp) {
  engine_torque = hp;
  ApplyMotorForce();
}

void TankMechanicControl::EngineFailed() {
  // A repeated failure message must not announce and broadcast the failure again.
  if (doomed()) return;
  setEnabled(false);
  destroy();
  cockpit.say("Engine Damaged");
  tracks::drive(wheels_L, 0, motor_force, speed);
  tracks::drive(wheels_R, 0, motor_force, speed);
  if (trackAnimation) trackAnimation->object().broadcastRequired("EngineFailed");
}

}  // namespace skyrend
