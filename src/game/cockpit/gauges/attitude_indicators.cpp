/*
 * Shows bank, pitch and heading in two ways. The ball instrument compares its own attitude with a
 * level reference object, while the others read angles from the flight state. In those, the shared
 * onFrame() turns the bank and yaw pivots and hands the raw pitch to showPitch(), where each kind
 * applies its own sign, scale and limit.
 */
#include "game/cockpit/gauges/attitude_indicators.h"

#include "engine/render/renderer.h"
#include "game/cockpit/gauges/needle.h"
#include "game/core/angles.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(AHI, FIELDS(ball, gyro, gyro2, pitch));

void AHI::onStart() {
  // Detached so that the cockpit's movement does not turn it. It is then no longer among the
  // cockpit's children, which is why onDestroy() removes it.
  if (gyro) gyro->setParent(nullptr);
}

void AHI::onFrame() {
  if (!ball || !gyro || !gyro2) return;
  // Only the horizontal part of the forward direction is used, so the reference follows the
  // heading but stays level.
  gyro->setRotation(lookRotation(horizontal(object().forward())));
  pitch = Utils::ContAngle(object().up(), gyro->up(), object().right());
  // Copying the world rotation to the child and then reading its local angles gives the
  // reference's attitude as seen from the child's parent. The ball takes these with the roll
  // mirrored, so the copy must come first.
  gyro2->setRotation(gyro->rotation());
  ball->setLocalEuler(gyro2->localEuler() * Vec3(1, 1, -1));
}

void AHI::onDestroy() {
  if (gyro) gyro->destroy();
}

COMPONENT(AttitudeIndicator, FIELDS(aircraft, tBankPivot, tYawPivot, bankAxis, yawAxis,
                                    isBankReverse, isYawReverse, bankAngle, pitchAngle, yawAngle));

void AttitudeIndicator::onFrame() {
  if (!aircraft) return;
  // With isBankReverse unset, a bank of 30 degrees is shown as -30.
  bankAngle = negatedIf(!isBankReverse, aircraft->bankAngle);
  yawAngle = negatedIf(!isYawReverse, aircraft->object().euler().y);
  showPitch(aircraft->pitchAngle);
  turnPart(tBankPivot, bankAxis, bankAngle);
  turnPart(tYawPivot, yawAxis, yawAngle);
}

COMPONENT(AHI_Improved, BASE(AttitudeIndicator),
          FIELDS(tPitchPivot, pitchAxis, isPitchReverse, pitchAngleLimit));

void AHI_Improved::showPitch(float degrees) {
  // The limit works on the angle after the sign is applied and is the same both ways.
  pitchAngle = clamp(negatedIf(!isPitchReverse, degrees), -pitchAngleLimit, pitchAngleLimit);
  turnPart(tPitchPivot, pitchAxis, pitchAngle);
}

COMPONENT(AHI_Improved_WW2, BASE(AttitudeIndicator),
          FIELDS(tPitchPivot, pitchAxis, pitchSense, pitchLimit));

void AHI_Improved_WW2::showPitch(float degrees) {
  pitchAngle = degrees;
  const auto axis = axisIndex(pitchAxis);
  // An axis name that gives no index leaves the bar where it is, though pitchAngle is still
  // updated.
  if (!tPitchPivot || !axis) return;
  Vec3 place;
  // The limit applies to the distance, not to the angle: at 0.01 for each degree, 20 degrees move
  // the bar 0.2, and the limit of 1 is reached at 100 degrees.
  place[*axis] = clamp(pitchAngle * pitchSense, -pitchLimit, pitchLimit);
  tPitchPivot->setLocalPosition(place);
}

COMPONENT(AHI_Improved_WW2_UV, BASE(AttitudeIndicator),
          FIELDS(renDisc, pitchAngleLimit, pitchSense, UV_pitch_Y));

void AHI_Improved_WW2_UV::showPitch(float degrees) {
  pitchAngle = clamp(degrees, -pitchAngleLimit, pitchAngleLimit);
  if (!renDisc) return;
  // At the default sense, 30 degrees shift the texture by -0.045, and the 45 degree limit holds
  // the shift within 0.0675 either way.
  const float offset = pitchAngle * pitchSense;
  renDisc->ownMaterial().setTextureOffset("_MainTex",
                                          UV_pitch_Y ? Vec2(0, offset) : Vec2(offset, 0));
}

}  // namespace skyrend
