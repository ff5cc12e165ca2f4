/*
 * Each frame, sends the touches with ids below the limit to the 3D controls as "touchDown",
 * "touchMove" and "touchUp". A ray from the camera finds the control under a finger, and the hit
 * is stored per finger, so later events go to it without another ray. The camera in use is shared
 * by both fingers, and the end of a touch sets it back to the first one.
 */
#include "game/cockpit/controls/touch_input.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/cockpit/controls/touch_receiver.h"

namespace skyrend {

COMPONENT(TouchInput, FIELDS(firstCamera, secondCamera, RayLen, touchCount), UNSENT(swapCamera));

void TouchInput::onFrame() {
  if (!camera_ || !camera_->enabled()) return;
  touchCount = static_cast<int>(std::ranges::count(touchPoints, true, &TouchPoint::active));
  for (const Touch& touch : Input::touches()) {
    if (touch.id < touchLimit) dispatch(touch);
  }
}

// A menu hides the dispatcher, which would then miss the end of a press.
void TouchInput::onDisable() {
  for (int id = 0; id < touchLimit; ++id) cancelFinger(id);
}

void TouchInput::dispatch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      // The second camera is tried only if the first ray finds nothing. When it hits, it becomes
      // the current camera, so that the moves that follow are converted to world points by the
      // camera that found the control.
      if (!forward(touch, *camera_, "touchDown") && secondCamera &&
          forward(touch, *secondCamera, "touchDown")) {
        camera_ = secondCamera;
      }
      break;
    case TouchPhase::Moved: forward(touch, *camera_, "touchMove"); break;
    case TouchPhase::Ended:
      forward(touch, *camera_, "touchUp");
      camera_ = firstCamera;
      // Cleared only after "touchUp" has gone out, since forward() needs the captured control to
      // deliver it.
      captured_[touch.id] = nullptr;
      break;
    case TouchPhase::Cancelled: cancelFinger(touch.id); break;
    case TouchPhase::Stationary: break;
  }
}

bool TouchInput::forward(const Touch& touch, const Camera& camera, Name message) {
  TouchPoint& point = touchPoints[touch.id];
  // Recorded even when no control is hit, so touchPoints also covers fingers on empty space.
  point = {touch.position, camera.screenToWorld({touch.position, camera.nearClip}),
           !touch.lifted()};
  Ref<Object>& control = captured_[touch.id];
  // A finger that went down on nothing casts a ray again on each move. A TouchReceiver it then
  // slides onto gets "touchMove" without "touchDown" and does not start a drag.
  if (!control) {
    const Ray ray = camera.screenRay(touch.position);
    if (const auto hit = Physics::raycast(ray.origin, ray.direction, RayLen)) {
      control = hit->collider->object();
    }
  }
  if (!control) return false;
  control->broadcast(message, point.pos3);
  return true;
}

void TouchInput::cancelFinger(int id) {
  touchPoints[id].active = false;
  camera_ = firstCamera;
  // The capture is emptied before the receivers are told, so a second cancel for the same finger
  // finds nothing to do.
  if (const Ref<Object> control = std::exchange(captured_[id], nullptr)) {
    for (const auto& receiver : control->allBelow<TouchReceiver>(Search::All)) {
      receiver->touchCancel();
    }
  }
}

}  // namespace skyrend
