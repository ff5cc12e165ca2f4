/*
 * Turns look input and touch drags into a pan, x for pitch and y for yaw, which is added to the
 * mount's angles at the start. onFrame limits the pan, writes the angles, and then feeds the pinch
 * into CameraZoomController::currentFOV, which that class clamps and applies to its cameras. The
 * gain taken from the field of view serves the next frame.
 */
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/cockpit/cameras/camera_rig.h"
#include "game/cockpit/cameras/camera_zoom_pan_touch_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/core/layers.h"
#include "game/core/settings/global_input.h"
#include "game/core/tagged.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kNearGround = 20;        // m
constexpr float kFullGainFov = 70;       // degrees
constexpr Vec2 kVehicleLimits{-10, 90};  // degrees of pitch, as are the next two
constexpr Vec2 kLowFlightLimits{-5, 90};
constexpr Vec2 kLowSpectatorLimits{12, 162};

bool isNearGround(const Object& unit) {
  // Starts a little above the unit, so that ground right at its position is still met. The second
  // ray looks for ground overhead.
  const Vec3 from = unit.position() + kUp;
  return Physics::raycast(from, -kUp, kNearGround, layers::kGroundMask) ||
         Physics::raycast(from, kUp, kNearGround, layers::kGroundMask);
}

}  // namespace

COMPONENT(CameraMountZoomPan,
          FIELDS(ref_simaircraft_for_tail_cam_only, ref_for_spect_mode, OffsetX, OffsetY, x, y,
                 maxX, maxY, groundMode, ignoreResetZoomPan, ignoreZoomHeadTurnSense),
          MESSAGES(ResetZoomPan), UNSENT(SetXYRotation), ORDER(60));
STATICS(CameraMountZoomPan, telescopeHeadTurnSense);

void CameraMountZoomPan::onStart() {
  telescopeHeadTurnSense = 1;
  SetXYRotation({OffsetX, OffsetY});
  rest_ = object().localEuler();
  object().setLocalScale(Vec3(1));
  touchArea_ = Scene::first<CameraZoomPanTouchController>(Search::All);
  if (touchArea_) offerReset(*touchArea_);
  GlobalInput::_LoadSettings();
}

void CameraMountZoomPan::offerReset(CameraZoomPanTouchController& area) const {
  using enum BasicTouchControlManager::ControlMode;
  if (const auto aircraft = ref_simaircraft_for_tail_cam_only) {
    area.cameraMountController = aircraft->myRigid->object();
  }
  const auto mode = BasicTouchControlManager::currentControlMode;
  if (mode != STATIC_GUN && mode != VEHICLE) return;
  // Replaces the aircraft set above, so in these two modes a double tap resets the player's own
  // mounts.
  if (const auto player = findPlayer()) area.cameraMountController = player;
}

void CameraMountZoomPan::onFrame() {
  const Vec2 drag = touchArea_ ? touchArea_->AdjDelta : Vec2();
  const float gain = telescopeHeadTurnSense * zoomGain_;
  const Vec2 limits = pitchLimits();
  x += GlobalInput::inputHeadPitchSense * gain * (Input::axis("Look Pitch") - drag.y);
  y -= GlobalInput::inputHeadYawSense * gain * (Input::axis("Look Yaw") - drag.x);
  // The clamp acts on the stored pan, so a change of limits moves the view at once: near the
  // ground, a spectator's pitch of 0 jumps to 12.
  x = clamp(x, limits[0], limits[1]);
  y = clamp(y, -maxY, maxY);
  object().setLocalEuler({rest_->x + x, rest_->y + y, 0});

  if (touchArea_) CameraZoomController::currentFOV -= touchArea_->zoomMagnitude;
  // At a field of view of 35 degrees the gain is 0.5, and the view turns half as fast as at 70.
  if (!ignoreZoomHeadTurnSense) zoomGain_ = CameraZoomController::currentFOV / kFullGainFov;
}

Vec2 CameraMountZoomPan::pitchLimits() const {
  const Ref<SimAircraft> aircraft = ref_simaircraft_for_tail_cam_only;
  // The spectated unit takes precedence; while it is set, the aircraft's height is not looked at.
  if (ref_for_spect_mode) {
    if (isNearGround(*ref_for_spect_mode)) return kLowSpectatorLimits;
  } else if (aircraft && aircraft->altitudeAGL < kNearGround) {
    return kLowFlightLimits;
  }
  return groundMode ? kVehicleLimits : Vec2(-maxX, maxX);
}

void CameraMountZoomPan::ResetZoomPan() {
  // rest_ is empty until onStart has run, and must not be read before.
  if (ignoreResetZoomPan || !rest_) return;
  object().setLocalEuler(*rest_);
  SetXYRotation({OffsetX, OffsetY});
}

void CameraMountZoomPan::SetXYRotation(Vec2 pan) {
  x = pan.x;
  y = pan.y;
}

}  // namespace skyrend
