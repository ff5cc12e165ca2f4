#include "game/cockpit/cameras/view_mode_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/followers.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

constexpr float kApproachTime = 5;   // s
constexpr float kSlowSpeed = 10;     // m/s
constexpr float kSlowDistance = 30;  // m ahead of a unit slower than that

COMPONENT(ViewModeController, FIELDS(camZoomPan, smoothFollow, tCamera, tLookTarget),
          MESSAGES(ExecuteMode), ORDER(70));

void ViewModeController::ExecuteMode(int mode) {
  object().broadcastRequired("ResetZoomPan");
  if (mode != kFollow && mode != kFlyBy) return;
  tLookTarget = smoothFollow->target;
  smoothFollow->isFollowing = mode == kFollow;
  if (mode == kFlyBy && tLookTarget) waitAhead();
}

void ViewModeController::waitAhead() {
  const auto body = tLookTarget->get<Body>();
  if (!body) return;
  const Vec3 ahead = body->speed() >= kSlowSpeed ? body->velocity * kApproachTime
                                                 : tLookTarget->forward() * kSlowDistance;
  // Ears that jumped while listening would hear it as speed.
  const auto ears = tCamera->getBelow<AudioListener>();
  if (ears) ears->setEnabled(false);
  object().setPosition(tLookTarget->position() + ahead);
  if (ears) ears->setEnabled(true);
}

void ViewModeController::onFrame() {
  if (!tLookTarget) return;
  tCamera->lookAt(tLookTarget->position());
  Ref<SimAircraft>& aircraft = camZoomPan->ref_simaircraft_for_tail_cam_only;
  if (!aircraft) aircraft = tLookTarget->getBelow<SimAircraft>();
}

}  // namespace skyrend
