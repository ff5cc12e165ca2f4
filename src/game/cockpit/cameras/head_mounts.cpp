/*
 * Turns the look, the aircraft's motion, the stick and the gun's pitch into offsets of a head or
 * camera mount, written to the local pose of each component's own object. The body move reads its
 * angles from the look mount beside it, and eases a seat height and a lean kept from frame to
 * frame. The head slide and the turret push measure from the position stored in onStart, so they
 * add to the mount's place instead of drifting from it. The stick pan builds up an angle, and the
 * stored rotation serves its reset.
 */
#include "game/cockpit/cameras/head_mounts.h"

#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/camera_rig.h"
#include "game/cockpit/controls/input_module_controller.h"
#include "game/flight/helicopter/sim_heli_auto_pilot.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {

constexpr float kSlideResponse = 4;  // 1/s

COMPONENT(CameraMountBodyMove,
          FIELDS(simLandingGear, simHookControl, gearDownSeatHeightIncrease, defaultSeatHeight,
                 ignoreSeatHeightIncrease, fwdSense, fwdLimit, upSenseTurning, upLimitTurning,
                 smoothUp, smoothFwd, side_look_threshold_angle, down_look_threshold_angle,
                 up_look_threshold_angle, side_look_default_lean_factor, down_look_factor,
                 fwd_look_lean_factor),
          ORDER(65));
COMPONENT(PilotHeadEffects, FIELDS(acf, side_move_gain, forward_move_gain, side_move_limit,
                                   forward_move_limit, useBodySlide));
COMPONENT(CameraMountAccelPan, FIELDS(heliAutoPilot, rotationXSense, rotationYSense, maxX, maxY),
          MESSAGES(ResetZoomPan, StopAutoPilot));
COMPONENT(CameraMoveAtHighPitchTurret, FIELDS(moveSenseFactor), ORDER(65));

void CameraMountBodyMove::onFrame() {
  const auto look = get<CameraMountZoomPan>();
  seat_ = blend(seat_, seatHeight(look->y), Clock::delta() * smoothUp);
  lean_ = blend(lean_, wantedLean(look->x, look->y), Clock::delta() * smoothFwd);
  // This replaces the local position outright, so with no seat height and no lean the object sits
  // at its parent's origin.
  object().setLocalPosition(lean_ + kUp * seat_);
}

float CameraMountBodyMove::seatHeight(float turn) const {
  const bool landing = (simLandingGear && simLandingGear->isGearDown) ||
                       (simHookControl && simHookControl->hookDown);
  // Gear or hook down gives a fixed height, and the rise from turning is not added to it.
  if (landing && !ignoreSeatHeightIncrease) return gearDownSeatHeightIncrease;
  return defaultSeatHeight + std::min(std::abs(turn * upSenseTurning), upLimitTurning);
}

Vec3 CameraMountBodyMove::wantedLean(float pitch, float turn) const {
  // 1 at the narrowest view, and less as the view widens.
  const float zoom = CameraZoomController::minFOV / CameraZoomController::currentFOV;
  // Tested before the pitch, so a look both sideways and down leans sideways. With the defaults a
  // turn of 45 degrees asks for 0.45 m and is held to 0.25 m, of which 85 to 100 percent is used,
  // depending on the zoom.
  if (std::abs(turn) >= side_look_threshold_angle) {
    return kRight * blend(side_look_default_lean_factor, 1, zoom) *
           clamp(turn * fwdSense, -fwdLimit, fwdLimit);
  }
  // Keeps the present z, so looking down lowers the head without undoing a forward lean.
  if (pitch > down_look_threshold_angle) return {0, -fwdLimit * down_look_factor, lean_.z};
  if (pitch > up_look_threshold_angle) return kForward * zoom * fwdLimit * fwd_look_lean_factor;
  return {};
}

void PilotHeadEffects::onStep() {
  const Vec3 velocity = acf->vFuseGndSpeedLocal;
  // The stored velocity is renewed even while the slide is off, so switching it on does not start
  // with a jolt from an old value.
  const Vec3 acceleration = (velocity - std::exchange(lastVelocity_, velocity)) / Clock::kStep;
  if (!useBodySlide) return;
  // With the defaults the forward slide reaches its limit of 1 m at 5 m/s², and the sideways one
  // its 0.001 m at 0.4 m/s².
  const Vec3 slide(
      clamp(acceleration.x * side_move_gain * 0.25f, -side_move_limit, side_move_limit), 0,
      clamp(-acceleration.z * forward_move_gain, -forward_move_limit, forward_move_limit));
  object().setLocalPosition(
      blend(object().localPosition(), rest_ + slide, Clock::kStep * kSlideResponse));
}

void CameraMountAccelPan::onFrame() {
  if (!heliAutoPilot->activate) return;
  // The stick adds to the angle in each frame, so a centred stick holds the view where it is.
  pan_ += Vec2(InputModuleController::elevatorControl * rotationXSense,
               InputModuleController::aileronControl * rotationYSense);
  pan_ = glm::clamp(pan_, -Vec2(maxX, maxY), Vec2(maxX, maxY));
  object().setLocalEuler({pan_, 0});
}

void CameraMountAccelPan::ResetZoomPan() {
  // Empty until onStart has run; a reset that comes earlier leaves the rotation alone.
  if (!rest_) return;
  object().setLocalRotation(*rest_);
  // Cleared along with the rotation, or the next frame under the autopilot would bring the old
  // angle back.
  pan_ = {};
}

void CameraMoveAtHighPitchTurret::onFrame() {
  // Upwards is negative. 10 degrees up gives -10, and with the factor of -0.2 a push of 2 m
  // forward; level or downwards gives 0, the place at rest.
  const float upwardPitch = std::min(signedAngle(object().euler().x), 0.f);
  object().setLocalPosition(rest_ + kForward * upwardPitch * moveSenseFactor);
}

}  // namespace skyrend
