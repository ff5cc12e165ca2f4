/*
 * Moves, zooms and turns the menu cameras from touches, the wheel and calls by other code. The
 * mover, the dragger and the zoomer each keep a goal that their onFrame eases towards; in the
 * latter two the player's own input drops it. A drag or pinch has to begin over a listed area, but
 * may then leave it. The last component switches the turning and zooming on or off in each frame.
 */
#include "game/cockpit/cameras/menu_cameras.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/cockpit/cameras/pinch.h"
#include "game/cockpit/controls/panel_controls.h"

namespace skyrend {
namespace {

constexpr float kOrthoGain = 20;
constexpr float kSmallestOrthoSize = 0.1f;

// False for an empty list, and null areas are skipped. The callers differ here: without areas a
// map drag cannot start, while a pinch may start anywhere.
bool anyUnderPointer(std::span<const Ref<UITestPointerOver>> areas) {
  return std::ranges::any_of(areas, [](auto area) { return area && area->isOver; });
}

}  // namespace

COMPONENT(CameraMover, FIELDS(positions, smooth, currentIndex),
          UNSENT(SetCurrentPos, NextPosition, PrevPosition, SetLastPos));
COMPONENT(TranslateCamera, FIELDS(uiPointerOvers, translateSpeed, isDragging),
          UNSENT(TranslateToPosition));
COMPONENT(PinchZoom,
          FIELDS(uiPointerOvers, fovCamera, perspectiveZoomSpeed, orthoZoomSpeed, minZoom, maxZoom,
                 isDragging),
          UNSENT(ZoomToOrthoSize));
COMPONENT(RotateCamera, FIELDS(rotateSpeed, minAngle, maxAngle, yRotate, xRotate));
COMPONENT(DisableCameraMovement, FIELDS(rotateScript, pinchScript, UnclickablePanel, chatUIPanel),
          ORDER(-10));
STATICS(DisableCameraMovement, disableCameraMovement);

void CameraMover::onStart() {
  // Set first, because SetCurrentPos leaves the goal alone when the index has no usable stop, and
  // the camera then stays where it is.
  goal_ = object().position();
  SetCurrentPos(currentIndex);
}

void CameraMover::onFrame() {
  object().setPosition(blend(object().position(), goal_, Clock::kStep * smooth));
}

void CameraMover::SetCurrentPos(int index) {
  currentIndex = index;
  if (index < 0 || index > lastIndex() || !positions[index]) return;
  // Only x and y come from the stop; the camera keeps its own depth.
  goal_ = {Vec2(positions[index]->position()), object().position().z};
}

void CameraMover::NextPosition() { SetCurrentPos(std::min(currentIndex + 1, lastIndex())); }

void CameraMover::PrevPosition() {
  // The remembered stop is used up by the first call. SetLastPos from stop 2 of 0 to 5 goes to 5,
  // the next call returns to 2, and the one after goes to 1.
  SetCurrentPos(std::exchange(remembered_, {}).value_or(std::max(currentIndex - 1, 0)));
}

void CameraMover::SetLastPos() {
  remembered_ = currentIndex;
  SetCurrentPos(lastIndex());
}

void TranslateCamera::onFrame() {
  if (goal_) object().setPosition(blend(object().position(), *goal_, Clock::delta()));
  // A drag under way skips the area test, so the finger may slide off the area.
  if (!isDragging && !anyUnderPointer(uiPointerOvers)) return;
  isDragging = Input::touches().size() == 1;
  if (!isDragging) return;
  const Vec2 step = Input::touches()[0].delta / Screen::size();
  // A finger that merely rests does not end the glide.
  if (step != Vec2()) goal_.reset();
  object().setLocalPosition({Vec2(object().localPosition()) - step * translateSpeed, 0});
}

void PinchZoom::onFrame() {
  if (!fovCamera) fovCamera = get<Camera>();
  Camera& camera = *fovCamera;
  if (goal_) camera.orthographicSize = blend(camera.orthographicSize, *goal_, Clock::delta());
  if (!isDragging && !uiPointerOvers.empty() && !anyUnderPointer(uiPointerOvers)) return;
  const std::optional<Vec2> mouse = Input::mousePosition();
  // The interface blocks the mouse only where no areas are listed; listed areas decide for
  // themselves.
  if (uiPointerOvers.empty() && mouse && Ui::covers(*mouse)) return;

  const std::vector<Touch>& touches = Input::touches();
  isDragging = touches.size() == 2;
  // Anything but exactly two touches falls back to the wheel.
  const float spread = isDragging ? spreadOf(touches[0], touches[1]) : wheelSpread();
  if (!camera.orthographic) {
    // Spreading narrows the view: 50 pixels at the default speed take off 10 degrees, before the
    // clamp below.
    camera.fieldOfView -= spread * perspectiveZoomSpeed;
  } else if (isDragging || spread != 0) {
    goal_.reset();
    // Divided by the screen's height, so the same share of the screen zooms alike at any
    // resolution.
    const float change = spread / Screen::size().y * orthoZoomSpeed * kOrthoGain;
    camera.orthographicSize = std::max(camera.orthographicSize - change, kSmallestOrthoSize);
  }
  camera.fieldOfView = clamp(camera.fieldOfView, minZoom, maxZoom);
}

void RotateCamera::onFrame() {
  // A first finger that the interface holds turns nothing.
  if (Input::touches().empty() || Ui::holdsTouch(Input::touches()[0].id)) return;
  const Vec2 turn = Input::touches()[0].delta * rotateSpeed;
  xRotate += turn.x;
  // Pitch is limited, while yaw may run on past a full circle.
  yRotate = clamp(yRotate - turn.y, minAngle, maxAngle);
  object().setEuler({yRotate, xRotate, 0});
}

void DisableCameraMovement::onFrame() {
  const auto inFront = [](Ref<Object> panel) { return panel && panel->active(); };
  const bool free = !disableCameraMovement && !inFront(UnclickablePanel) && !inFront(chatUIPanel);
  // Written in each frame, so a change made to these switches elsewhere lasts only until the next
  // one.
  if (rotateScript) rotateScript->setEnabled(free);
  if (pinchScript) pinchScript->setEnabled(free);
}

}  // namespace skyrend
