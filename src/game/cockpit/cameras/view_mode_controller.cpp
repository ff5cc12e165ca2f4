/*
 * Runs a camera that either rides with a unit or stands ahead and watches it go by. ExecuteMode
 * takes the target from the follower and switches the following on or off; in a fly-by waitAhead
 * places the rig, and onFrame places it anew whenever passed says so. In both modes the camera is
 * turned to the target in each frame.
 */
#include "game/cockpit/cameras/view_mode_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/followers.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

constexpr float kApproachTime = 5;      // s
constexpr float kSlowSpeed = 10;        // m/s
constexpr float kSlowDistance = 30;     // m ahead of a unit slower than that
constexpr float kPassedDistance = 120;  // m behind the camera, after which it waits ahead again

COMPONENT(ViewModeController, FIELDS(camZoomPan, smoothFollow, tCamera, tLookTarget),
          MESSAGES(ExecuteMode), ORDER(70));

void ViewModeController::ExecuteMode(int mode) {
  object().broadcastRequired("ResetZoomPan");
  // Other modes get the zoom reset alone, and leave the target and the following as they were.
  if (mode != kFollow && mode != kFlyBy) return;
  tLookTarget = smoothFollow->target;
  smoothFollow->isFollowing = mode == kFollow;
  flyingBy_ = mode == kFlyBy;
  if (flyingBy_ && tLookTarget) waitAhead();
}

void ViewModeController::waitAhead() {
  const auto body = tLookTarget->get<Body>();
  if (!body) return;
  // At 100 m/s the rig waits 500 m ahead along the flight path. A slow unit has no useful path, so
  // its nose gives the direction.
  const Vec3 ahead = body->speed() >= kSlowSpeed ? body->velocity * kApproachTime
                                                 : tLookTarget->forward() * kSlowDistance;
  // Ears that jumped while listening would hear it as speed.
  const auto ears = tCamera->getBelow<AudioListener>();
  // Remembered so that ears which were off stay off after the move.
  const bool listening = ears && ears->enabled();
  if (listening) ears->setEnabled(false);
  object().setPosition(tLookTarget->position() + ahead);
  if (listening) ears->setEnabled(true);
}

bool ViewModeController::passed() const {
  const auto body = tLookTarget->get<Body>();
  if (!body || body->speed() < kSlowSpeed) return false;
  const Vec3 away = tLookTarget->position() - tCamera->position();
  // Both tests are needed: a unit still 500 m short of the camera is far enough away, but its
  // velocity points towards the camera and the dot product is negative.
  return dot(away, body->velocity) > 0 && length(away) > kPassedDistance;
}

void ViewModeController::onFrame() {
  if (!tLookTarget) return;
  const auto camera = tCamera->getBelow<Camera>();
  // The rig does not leap ahead while its camera is not running.
  if (flyingBy_ && camera && camera->running() && passed()) waitAhead();
  tCamera->lookAt(tLookTarget->position());
  // A reference into the zoom mount, so the assignment below fills the mount's own field, and only
  // while that is empty.
  Ref<SimAircraft>& aircraft = camZoomPan->ref_simaircraft_for_tail_cam_only;
  if (!aircraft) aircraft = tLookTarget->getBelow<SimAircraft>();
}

}  // namespace skyrend
