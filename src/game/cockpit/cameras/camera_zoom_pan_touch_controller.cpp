/*
 * Turns the fingers on a screen area into a pan and a zoom for the current frame, which
 * CameraMountZoomPan reads from AdjDelta and zoomMagnitude. Presses and releases arrive as
 * messages, and handle the double tap and the unlocking of the pan after a pinch.
 */
#include "game/cockpit/cameras/camera_zoom_pan_touch_controller.h"

#include "engine/device/screen.h"
#include "game/cockpit/cameras/pinch.h"
#include "game/cockpit/controls/panel_controls.h"

namespace skyrend {

constexpr float kDoubleTapTime = 0.25f;  // s
constexpr float kPanLockTime = 0.25f;    // s

COMPONENT(CameraZoomPanTouchController,
          FIELDS(pointOver, rotateSpeed, zoomSpeed, cameraMountController, AdjDelta, zoomMagnitude,
                 isLocking),
          MESSAGES(Pt_Down, Pt_Up, UnlockPan));

void CameraZoomPanTouchController::onStart() { pointOver->eventReceiver = object(); }

// CameraMountZoomPan goes on reading these two, so a leftover value would keep the view turning or
// zooming.
void CameraZoomPanTouchController::onDisable() {
  AdjDelta = {};
  zoomMagnitude = 0;
}

void CameraZoomPanTouchController::onFrame() {
  const std::vector<int>& fingers = pointOver->fingers();
  float spread = pointOver->isOver ? wheelSpread() : 0;
  AdjDelta = {};
  if (fingers.size() >= 2) {
    isLocking = true;
    const Touch *a = findTouch(fingers[0]), *b = findTouch(fingers[1]);
    if (a && b) spread = spreadOf(*a, *b);
  } else if (fingers.size() == 1 && !isLocking) {
    if (const Touch* finger = findTouch(fingers[0])) {
      AdjDelta = finger->delta * Vec2(2, 1) * rotateSpeed / Screen::size();
    }
  }
  // A spread of 108 pixels on a screen 1080 high gives -0.1 * -30, so the view narrows by 3
  // degrees.
  zoomMagnitude = -spread / Screen::size().y * zoomSpeed;
}

void CameraZoomPanTouchController::Pt_Down() {
  // A first press only notes the time; a second one within 0.25 s resets the mounts. A press that
  // makes two fingers counts as a first one, so a pinch is no double tap.
  if (Clock::unscaled() - lastPress_ >= kDoubleTapTime || pointOver->fingerCount != 1) {
    lastPress_ = Clock::unscaled();
  } else if (cameraMountController) {
    cameraMountController->broadcast("ResetZoomPan");
  }
}

void CameraZoomPanTouchController::Pt_Up() {
  if (pointOver->fingerCount == 1) callAfter("UnlockPan", kPanLockTime);
}

}  // namespace skyrend
