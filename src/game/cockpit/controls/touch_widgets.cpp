/*
 * Derives check box, slider, progress bar and zoom and pan values from touch state, and places or
 * hides objects to match. Most of it is polled: each widget reads its source every frame or step.
 * The slide bar and the zoom and pan values rely on the output of a TouchReceiver, which is an
 * offset from rest as a fraction of the whole travel.
 */
#include "game/cockpit/controls/touch_widgets.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/cockpit/controls/touch_input.h"
#include "game/cockpit/controls/touch_receiver.h"

namespace skyrend {

constexpr float kDotsPerInch = 132;

COMPONENT(TouchCheckBox, FIELDS(state), MESSAGES(TouchTap));
COMPONENT(TouchSlideBar, FIELDS(touchSlideBar, val, minVal, maxVal), UNSENT(setValue));
COMPONENT(TouchProgressBar, FIELDS(val, minVal, maxVal, travelWidth));
COMPONENT(TouchObjectEditor, FIELDS(position, guiCam));
COMPONENT(TouchReceiverZoomPanExtension,
          FIELDS(touchInput, touchPanel, panSense, zoomSense, useMouse, panX, panY, zoom_mag));
COMPONENT(TouchButtonFace);

void TouchCheckBox::TouchTap(const std::string& source) {
  // The message carries the name of the tapped object, so taps on other controls are ignored.
  if (source == object().name()) state = !state;
}

void TouchCheckBox::onFrame() { get<Renderer>()->setEnabled(state); }

void TouchSlideBar::onFrame() {
  // Output is 0 at the rest position, so 0.5 is added to make rest the middle of the range: from 0
  // to 1, an output of 0.25 gives 0.75.
  val = minVal + (touchSlideBar->output.x + 0.5f) * (maxVal - minVal);
}

void TouchSlideBar::setValue(float value) {
  Vec3 knob = object().localPosition();
  // The reverse of the mapping in onFrame(). For 0.75 in a range of 0 to 1 and a travel of 0.5,
  // the knob goes 0.125 from rest. It needs the receiver's orgPos, which is set when the receiver
  // starts.
  knob.x = ((value - minVal) / (maxVal - minVal) - 0.5f) * touchSlideBar->travel().x +
           touchSlideBar->orgPos.x;
  object().setLocalPosition(knob);
  // Without this, the next frame would compute val from the old output and undo the change.
  touchSlideBar->calcOutput();
  val = value;
}

void TouchProgressBar::onFrame() {
  val = clamp(val, minVal, maxVal);
  // Measured from the position at start, not the current one, so the offsets do not add up over
  // frames.
  object().setLocalPosition(rest_ + kRight * fractionOf(minVal, maxVal, val) * travelWidth);
}

void TouchObjectEditor::onFrame() {
  if (guiCam && guiCam->aspect() != aspect_) place();
}

void TouchObjectEditor::place() {
  if (!guiCam) return;
  aspect_ = guiCam->aspect();
  // Widened by the aspect because the view is that much wider than high: with an aspect of 2 and a
  // size of 5, the corner (1, 1) lies at (10, 5).
  const Vec2 offset = position * Vec2(aspect_, 1) * guiCam->orthographicSize;
  object().setLocalPosition({offset, object().localPosition().z});
}

void TouchReceiverZoomPanExtension::onStep() {
  const Vec2 output = touchPanel->output;
  if (output == Vec2()) {
    panX = panY = 0;
    lastOutput_ = {};
    zoom_mag = useMouse ? blend(zoom_mag, 0, 10 * Clock::kStep) : 0;
    lastSpread_.reset();
  } else if (touchInput->touchCount == 2) {
    const auto& fingers = touchInput->touchPoints;
    const float spread = distance(fingers[0].pos2, fingers[1].pos2) * zoomSense;
    // The first step of a pinch has no earlier spread and gives no zoom. Later, fingers that move
    // from 100 to 166 pixels apart at a zoomSense of 2 give (332 - 200) / 132 = 1.
    zoom_mag = (spread - lastSpread_.value_or(spread)) / kDotsPerInch;
    lastSpread_ = spread;
  } else if (touchInput->touchCount == 1) {
    // Pan is the change of output since the last step, not the output itself, so a finger held
    // still gives none.
    const Vec2 pan = (output - std::exchange(lastOutput_, output)) * panSense;
    panX = pan.x;
    panY = pan.y;
    zoom_mag = 0;
    // Forgotten here, so that putting the second finger down again does not zoom by the difference
    // from an earlier pinch.
    lastSpread_.reset();
  }
}

void TouchButtonFace::onLateFrame() {
  const bool shown = static_cast<bool>(get<TouchReceiver>()->touchEventTarget);
  get<Renderer>()->setEnabled(shown);
  get<Collider>()->setEnabled(shown);
  for (int i = 0; i < object().childCount(); ++i) object().child(i).setActive(shown);
}

}  // namespace skyrend
