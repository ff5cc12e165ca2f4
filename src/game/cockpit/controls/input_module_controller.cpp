/*
 * Turns tilt and the two dragged knobs into shared static control values once a frame, then writes
 * the throttle as text in the late frame. The knobs and the text are found by tag at start, and
 * any that the scene lacks is skipped.
 */
#include "game/cockpit/controls/input_module_controller.h"

#include "engine/input/input.h"
#include "engine/render/text_mesh.h"
#include "game/cockpit/controls/control_law.h"
#include "game/cockpit/controls/gamepad.h"
#include "game/cockpit/controls/touch_receiver.h"
#include "game/core/settings/global_input.h"
#include "game/core/tagged.h"

namespace skyrend {

COMPONENT(InputModuleController, ORDER(-50));
STATICS(InputModuleController, aileronControl, elevatorControl, rudderControl, throttleControl);

void InputModuleController::onStart() {
  rudder_ = componentTagged<TouchReceiver>("uiControlRudder");
  throttle_ = componentTagged<TouchReceiver>("uiControlThrottle");
  throttleText_ = componentTagged<TextMesh>("uiDisplayThrottle");
}

void InputModuleController::onFrame() {
  if (GamePadMainController::gamePadAvailable) return;
  if (throttle_) throttleControl = clamp01(throttle_->output.y);
  // The previous rudder value goes back in, so the result depends on it as well as on the knob.
  // The sign is flipped: a knob dragged towards positive x asks for negative rudder.
  if (rudder_) rudderControl = followPedals(rudderControl, -rudder_->output.x);
  aileronControl = tiltCommand(Input::acceleration().x, GlobalInput::inputAilSense);
  elevatorControl = tiltCommand(Input::acceleration().y, GlobalInput::inputEleSense);
}

void InputModuleController::onLateFrame() {
  if (throttleText_) throttleText_->text = "THR  " + percentText(throttleControl);
}

}  // namespace skyrend
