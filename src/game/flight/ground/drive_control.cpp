/*
 * Turns keys into drive for a tracked vehicle whose road wheels are separate bodies. Each frame
 * DriveControl sets a brake drag and a signed rate for either side, and can ramp these into speed
 * rates and cut the torque on a slope. In the physics step WheelDriver reads those shared fields
 * and applies drag, a spin limit and torque to its wheel, while DriveControl decides whether to
 * freeze the hull in place.
 */
#include "game/flight/ground/drive_control.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"

namespace skyrend {

COMPONENT(DriveControl,
          FIELDS(Torque, Turn_Brake_Drag, Pivot_Turn_Rate, turnType, Acceleration_Flag,
                 Acceleration_Time, Deceleration_Time, Torque_Limitter, Max_Slope_Angle, speedStep,
                 ParkingBrake_Velocity, ParkingBrake_Lag, bodyRigidbody, Parking_Brake));
COMPONENT(WheelDriver,
          FIELDS(driveControlScript, isLeft, Drive_Flag, Use_BrakeTurn, maxAngVelocity));

void DriveControl::onFrame() {
  // "Brake" is the key map's brake key, fed by the desktop controls, as for an air brake.
  if (Input::axis("Brake") > 0) {
    brake();
  } else {
    const float vertical = Input::held("W") ? 1 : Input::held("S") ? -0.5f : 0;
    const float horizontal = Input::held("A") ? -1 : Input::held("D") ? 1 : 0;
    drive(vertical, horizontal);
    if (Acceleration_Flag) accelerate();
  }
  // Comes after accelerate(), which sets the direction flags that limitTorque() reads.
  if (Torque_Limitter) limitTorque();
}

void DriveControl::brake() {
  L_Input_Rate = R_Input_Rate = L_Speed_Rate = R_Speed_Rate = 0;
  // The ramps are emptied too, so that after braking the speed builds up from zero again.
  left_ = right_ = {};
  L_Brake_Drag = R_Brake_Drag = Turn_Brake_Drag;
}

void DriveControl::drive(float vertical, float horizontal) {
  Stop_Flag = vertical == 0 && horizontal == 0;
  if (Stop_Flag) {
    L_Input_Rate = R_Input_Rate = 0;
  } else if (turnType == kEasyTurn && vertical == 0) {
    L_Brake_Drag = R_Brake_Drag = 0;
    // Equal signs turn the sides against each other: D gives -0.3 on both, which is forwards on
    // the left and backwards on the right, a pivot to the right.
    L_Input_Rate = R_Input_Rate = -horizontal * Pivot_Turn_Rate;
  } else if (turnType == kEasyTurn || turnType == kClassicTurn) {
    L_Input_Rate = -vertical;
    R_Input_Rate = vertical;
    // Drag falls on the inner side alone: A gives the left side the full 150 and the right side
    // none.
    L_Brake_Drag = std::max(-horizontal, 0.f) * Turn_Brake_Drag;
    R_Brake_Drag = std::max(horizontal, 0.f) * Turn_Brake_Drag;
  }
}

void DriveControl::accelerate() {
  L_Speed_Rate = Is_Forward_L ? left_.forward : left_.backward;
  R_Speed_Rate = Is_Forward_R ? right_.forward : right_.backward;
  // The left demand is negated so that advance() sees forwards as positive on both sides.
  advance(left_, Is_Forward_L, -L_Input_Rate);
  advance(right_, Is_Forward_R, R_Input_Rate);

  // Rates of -1 and 1 cancel when both sides are asked to go the same way. Averaging then removes
  // a difference left by a turn, such as 1 and 0.6 becoming 0.8, which would keep the vehicle
  // veering.
  const bool straight = std::abs(L_Input_Rate + R_Input_Rate) < 0.1f;
  if (straight && L_Speed_Rate != R_Speed_Rate) {
    left_ = right_ = {(left_.forward + right_.forward) / 2, (left_.backward + right_.backward) / 2};
  }
}

void DriveControl::advance(Ramp& ramp, bool& forwards, float demand) const {
  const auto slow = [&](float& rate) {
    rate = moveTowards(rate, 0, Clock::delta() / Deceleration_Time);
  };
  // With no demand the direction flag is left alone, so the side keeps its direction while it
  // slows.
  if (demand == 0) {
    slow(ramp.forward);
    slow(ramp.backward);
    return;
  }
  float& wanted = demand > 0 ? ramp.forward : ramp.backward;
  float& opposite = demand > 0 ? ramp.backward : ramp.forward;
  // The flag keeps the old direction until the opposite speed has run out: asked forwards with
  // backward at 0.4, it stays false.
  forwards = (demand > 0) == (opposite == 0);
  if (opposite > 0) return slow(opposite);
  // The rate climbs evenly, so with the default 4 s it takes 4 s to reach 1 and 2 s to reach the
  // 0.5 of reverse.
  wanted = moveTowards(wanted, std::abs(demand), Clock::delta() / Acceleration_Time);
}

void DriveControl::limitTorque() {
  // A speedStep of 0 divides by 1, and one of 3 brings 45 degrees down to 15.
  const float steepest = Max_Slope_Angle / static_cast<float>(std::max(std::abs(speedStep), 1));
  const float climb = deltaAngle(bodyRigidbody->object().euler().x, 0) / steepest;
  // Starts from defaultTorque because cutting Torque itself would compound from frame to frame.
  // The sign flips unless both sides run forwards, since in reverse a climb tilts the hull the
  // other way.
  Torque = blend(defaultTorque, 0, Is_Forward_L && Is_Forward_R ? climb : -climb);
}

void DriveControl::onStep() {
  Body& hull = *bodyRigidbody;
  const bool still =
      hull.speed() < ParkingBrake_Velocity && length(hull.angularVelocity) < ParkingBrake_Velocity;
  if (Stop_Flag && !Parking_Brake) {
    if (still) lagCount += Clock::kStep;
    Parking_Brake = lagCount > ParkingBrake_Lag;
    // Height, pitch and roll stay free, so a parked hull can still settle on its wheels.
    if (Parking_Brake) hull.frozen = freeze::kPositionX | freeze::kPositionZ | freeze::kRotationY;
  } else if (!Stop_Flag || !still) {
    Parking_Brake = false;
    hull.frozen = freeze::kNone;
    lagCount = 0;
  }
}

void WheelDriver::onStep() {
  const DriveControl& drive = *driveControlScript;
  Body& wheel = *get<Body>();
  wheel.angularDrag = !Use_BrakeTurn ? 0 : isLeft ? drive.L_Brake_Drag : drive.R_Brake_Drag;
  Vec3 axis;
  if (drive.Acceleration_Flag) {
    // The torque does not depend on the rate; the spin limit is what sets the speed.
    wheel.maxSpin = maxAngVelocity * (isLeft ? drive.L_Speed_Rate : drive.R_Speed_Rate);
    // Left wheels roll forwards about the negative axis, hence the inverted flag.
    axis = (isLeft ? !drive.Is_Forward_L : drive.Is_Forward_R) ? kRight : -kRight;
  } else {
    const float rate = isLeft ? drive.L_Input_Rate : drive.R_Input_Rate;
    wheel.maxSpin = std::abs(maxAngVelocity * rate);
    axis = kUp * sign(rate);
  }
  if (Drive_Flag) wheel.addLocalTorque(axis * drive.Torque);
}

}  // namespace skyrend
