/*
 * Turns pointer events into stick deflection, slider behaviour and finger counts. The two slider
 * helpers work by writing to their slider every frame while isLocked is set; a press clears that
 * flag and a release sets it again. The stick and the finger counter act only when events or
 * callers reach them.
 */
#include "game/cockpit/controls/panel_controls.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace skyrend {

constexpr float kReferenceWidth = 1024;  // pixels

COMPONENT(JoystickController, FIELDS(MovementRange, output));
COMPONENT(UISliderLock, FIELDS(targetSlider, sliderValue, isLocked), UNSENT(SetSliderValue),
          ORDER(-60));
COMPONENT(UISliderAutoReturn, FIELDS(targetSlider, returnValue, isLocked), ORDER(-60));
COMPONENT(UITestPointerOver, FIELDS(isOver, activeTouchIndex, fingerCount, eventReceiver));

// Screen pixels of full deflection. With a MovementRange of 100, a screen 2048 wide gives 200.
float JoystickController::reach() const {
  return MovementRange * Screen::size().x / kReferenceWidth;
}

void JoystickController::deflect(Vec2 wanted) {
  output = glm::clamp(wanted, -1.f, 1.f);
  // The reach is in screen pixels but the local position is in canvas units, hence the division.
  object().setLocalPosition({output * reach() / Canvas::pixelsPerUnit(), 0});
}

void JoystickController::onPointerDrag(const Pointer& pointer) {
  // Measured from the parent's centre, because the knob itself moves with the drag.
  const Vec2 rest = object().parent()->getAbove<Box>()->screenRect().center();
  // With a reach of 100, a finger 150 pixels to the right asks for 1.5, which deflect() cuts to 1.
  deflect(glm::trunc(pointer.position - rest) / reach());
}

void UISliderLock::onCreate() { sliderValue = targetSlider->value; }

void UISliderLock::onFrame() {
  if (isLocked) {
    // Written every frame, so a change made directly on the slider does not last; code must go
    // through SetSliderValue().
    targetSlider->setValue(sliderValue);
  } else {
    sliderValue = targetSlider->value;
  }
}

void UISliderLock::onPointerRelease(const Pointer&) {
  // Taken before locking, or the next frame would put back the value seen in the last unlocked
  // frame.
  sliderValue = targetSlider->value;
  isLocked = true;
}

void UISliderLock::SetSliderValue(float value) {
  // Stored as well as shown, or a locked slider would jump back on the next frame.
  sliderValue = value;
  targetSlider->setValue(value);
}

void UISliderAutoReturn::onFrame() {
  if (isLocked) springBack();
}

void UISliderAutoReturn::springBack() {
  if (targetSlider) targetSlider->setValue(returnValue);
}

void UITestPointerOver::onPointerPress(const Pointer& pointer) {
  fingers_.push_back(pointer.id);
  report("Pt_Down", pointer.id);
}

void UITestPointerOver::onPointerRelease(const Pointer& pointer) {
  // Removed before the report, so that the receiver of "Pt_Up" finds the finger already gone from
  // the count.
  std::erase(fingers_, pointer.id);
  report("Pt_Up", pointer.id);
}

void UITestPointerOver::report(Name message, int id) {
  fingerCount = std::min(static_cast<int>(fingers_.size()), 2);
  // When the last finger lifts, the index keeps its old id; fingerCount tells whether it still
  // means anything.
  if (!fingers_.empty()) activeTouchIndex = fingers_.back();
  if (eventReceiver) eventReceiver->broadcastRequired(message, id);
}

}  // namespace skyrend
