/*
 * Drives cars and half-tracks, and gives them engine sound and moving wheels. In a physics step
 * the car reads the stick, measures its speed, steers, and then powers or brakes its front and
 * rear wheels. The throttle it stores there is what the half-track's tracks and the engine sound
 * read in their own frame updates.
 */
#include "game/flight/ground/car_mechanics.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/settings/global_graphics.h"

namespace skyrend {

COMPONENT(CarMechanicControl, BASE(GroundDrive),
          FIELDS(engine_HP, maxSteeringAngle, tractionWheels_Front, tractionWheels_Rear,
                 steeringWheels, tSteeringWheel),
          MESSAGES(SetEngineHP));
COMPONENT(CarHalfTrackMechanicControl,
          FIELDS(carMechanicControl, mainRig, wheels, maxSpeed_ms, engine_torque, maxWheelVelocity,
                 motor_force),
          UNSENT(ApplyMotorForce));
COMPONENT(CarMechanicSound, FIELDS(mainRig, audio_Engine, carMecControl, audio_idle_pitch,
                                   audio_accel_fact, audio_vol_fact));
COMPONENT(CarMechanicWheelAnimation, FIELDS(wheelCol, tWheel));

void CarMechanicControl::onStart() {
  startDriving();
  // Applied once to the field itself, so power() works with the scaled figure.
  engine_HP *= terrainFactor();
}

void CarMechanicControl::onStep() {
  constexpr float kFrontBrake = 2500, kRearBrake = 1500;  // N·m
  const Vec2 stick = CockpitPanel::vehicle_joyStick;
  speed = mainRig->speed();
  showSpeed();
  steer(stick.x);
  // At top speed the throttle becomes 0, which power() treats as a centred stick: the car brakes
  // until it is below the limit again.
  throttle = speed >= maxSpeed_ms ? 0 : stick.y;
  power(tractionWheels_Front, kFrontBrake);
  power(tractionWheels_Rear, kRearBrake);
}

void CarMechanicControl::steer(float stick) {
  constexpr float kSteeringRatio = 10;
  // x eases towards ten times the wanted angle, so that the division by speed below still leaves
  // full lock at low speed.
  x = blend(x, stick * maxSteeringAngle * kSteeringRatio, Clock::kStep * 3);
  // At full stick x nears 200: at 5 m/s that is 200 / 10 = 20 degrees, full lock, and at 20 m/s
  // only 200 / 40 = 5. The floor of 1 prevents a division by zero at rest.
  const float angle = clamp(x / std::max(2 * speed, 1.f), -maxSteeringAngle, maxSteeringAngle);
  for (const Ref<WheelCollider> wheel : steeringWheels) {
    if (wheel) wheel->steerAngle = angle;
  }
  if (tSteeringWheel) tSteeringWheel->setLocalEuler({0, angle * kSteeringRatio, 0});
}

void CarMechanicControl::power(const std::vector<Ref<WheelCollider>>& wheels,
                               float brakeTorque) const {
  constexpr float kDeadZone = 0.1f;
  const bool braking = std::abs(throttle) <= kDeadZone;
  for (const Ref<WheelCollider> wheel : wheels) {
    if (!wheel) continue;
    // Driving must clear the brake torque, or the wheels would stay held from the last braking
    // step.
    wheel->brakeTorque = braking ? brakeTorque : 0;
    // An engine_HP of 90 at full throttle puts 90 * 20 = 1800 N·m on each wheel of the list; a
    // negative throttle reverses it.
    if (!braking) wheel->motorTorque = engine_HP * throttle * kTorquePerHp;
  }
}

void CarHalfTrackMechanicControl::onFrame() {
  const float speed = tracks::speedOf(*mainRig, maxSpeed_ms);
  const float throttle = carMechanicControl ? carMechanicControl->throttle : 0;
  const float rate =
      tracks::wheelRate(maxWheelVelocity, throttle <= tracks::kReverseStick, speed > maxSpeed_ms);
  tracks::drive(wheels, throttle * rate, motor_force, speed);
}

void CarMechanicSound::onFrame() {
  const float effort = carMecControl ? std::abs(carMecControl->throttle * 0.2f) : 0;
  // Standing with full throttle gives an effort of 0.2 and a pitch of 0.5 by default, and a volume
  // of 0.5 * 1.5 + 0.2 = 0.95. Reverse sounds the same as forward.
  const float pitch = effort + audio_idle_pitch + 11 * mainRig->speed() * audio_accel_fact;
  audio_Engine->setPitch(pitch);
  audio_Engine->setVolume(pitch * audio_vol_fact + effort);
}

void CarMechanicWheelAnimation::onStart() {
  // With simplified graphics the component removes itself, so the wheel is no longer posed and
  // raises no dust.
  if (GlobalGraphics::simplifyGraphic == 1) destroy();
}

void CarMechanicWheelAnimation::onFrame() {
  constexpr float kDustyRpm = 10;
  if (!wheelCol || !tWheel) return;
  tWheel->setPose(wheelCol->hubPosition(), wheelCol->hubRotation());
  const auto& hit = wheelCol->groundHit();
  // The rpm test keeps a parked or barely rolling wheel from raising dust, in either direction.
  if (hit && hit->collider && std::abs(wheelCol->rpm()) > kDustyRpm) {
    hit->collider->broadcast("WheelContactHit", hit->point);
  }
}

}  // namespace skyrend
