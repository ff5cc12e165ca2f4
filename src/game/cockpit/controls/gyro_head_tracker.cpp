/*
 * Turns the object by the tracking kit's orientation while a gamepad is connected, and otherwise
 * leaves its rotation alone.
 */
#include "game/cockpit/controls/gyro_head_tracker.h"

#include "game/cockpit/controls/gamepad.h"
#include "game/core/angles.h"

namespace skyrend {
namespace {

/// The curve works on degrees, so a modest turn of the head looks over the shoulder.
float amplified(float degrees) { return Utils::expo_function(signedAngle(degrees), 0.9995f); }

}  // namespace

COMPONENT(GyroHeadTracker, UNSENT(StartTracking, StopTracking, PauseTracking, RestartTracking));

void GyroHeadTracker::onCreate() {
  // Without a maker there is no kit, and starting or stopping does nothing.
  if (makeKit) kit_ = makeKit();
  if (kit_) kit_->initialise();
}

void GyroHeadTracker::StartTracking() {
  if (kit_) kit_->startTracking();
}

void GyroHeadTracker::StopTracking() {
  if (kit_) kit_->stopTracking();
}

void GyroHeadTracker::PauseTracking() {
  StopTracking();
  // Only the horizontal facing is kept, so a tilted head does not tilt the new forward direction.
  headingCorrection_ = lookRotation(horizontal(object().forward()));
}

Quat GyroHeadTracker::UpdateTracking() const {
  return kit_ ? headingCorrection_ * kit_->orientation() : Quat();
}

void GyroHeadTracker::onFrame() {
  if (!GamePadMainController::gamePadAvailable) return;
  const Vec3 head = toEuler(UpdateTracking());
  // Pitch and yaw are amplified first and limited after; roll passes through unchanged.
  object().setLocalEuler(
      {clamp(amplified(head.x), -120, 70), clamp(amplified(head.y), -160, 160), head.z});
}

}  // namespace skyrend
