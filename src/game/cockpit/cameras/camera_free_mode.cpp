/*
 * Lets an abandoned camera drift away from the spot where it lost its unit. SlowUpdate checks once
 * a second and starts the retreat; onFrame moves the camera, and ends the retreat as soon as
 * either follower has a target again.
 */
#include "game/cockpit/cameras/camera_free_mode.h"

#include "engine/audio/audio_source.h"
#include "game/cockpit/cameras/camera_rig.h"
#include "game/cockpit/cameras/followers.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"

namespace skyrend {

constexpr Vec3 kRetreat{1, 1, 0};
constexpr float kRetreatRate = 0.2f;  // 1/s
constexpr float kWindRise = 3;        // s to full volume, or back to silence

COMPONENT(CameraFreeMode,
          FIELDS(zoomOutRange, mountScript, smoothFollow, wind, windVolume, _status),
          MESSAGES(SlowUpdate), ORDER(85));
STATICS(CameraFreeMode, zoomOutRange_Factor);

void CameraFreeMode::onStart() {
  place_ = Scene::create("tEndPos_TailCameraFreeMode");
  repeat("SlowUpdate", 2, 1);
}

bool CameraFreeMode::hasUnit() const {
  return (mountScript && mountScript->mountPoint) || (smoothFollow && smoothFollow->target);
}

void CameraFreeMode::SlowUpdate() {
  using Controls = BasicTouchControlManager;
  // The exchange sets _status and returns its old value, so the lines below run once per takeover.
  // The unit test comes first, so that a present unit leaves _status alone.
  if (hasUnit() || std::exchange(_status, true)) return;
  Controls::setSceneMode(Controls::ControlMode::NONE);
  place_->setPosition(object().position());
  offset_ = kRetreat;
}

void CameraFreeMode::onFrame() {
  if (hasUnit()) _status = false;
  blowWind();
  if (!_status) return;
  // With a range of 500 and a factor of 1 the goal is 500 m sideways and 500 m up; the step
  // shrinks with the remaining way, so the retreat slows down.
  offset_ =
      blend(offset_, kRetreat * zoomOutRange * zoomOutRange_Factor, Clock::delta() * kRetreatRate);
  object().setPosition(place_->position() + offset_);
  object().lookAt(place_->position());
}

}  // namespace skyrend

namespace skyrend {

void CameraFreeMode::blowWind() {
  if (!wind) return;
  const float step = windVolume * Clock::delta() / kWindRise;
  const float target = _status ? windVolume : 0;
  wind->setVolume(wind->volume() + clamp(target - wind->volume(), -step, step));
}

}  // namespace skyrend
