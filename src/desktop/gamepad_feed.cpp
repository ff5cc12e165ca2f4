/*
 * Polls the gamepad each frame and splits its use by situation: GamePadNotifier announces a pad
 * and moves a cursor while inControl is false, and GamePadFeed passes on triggers and buttons
 * while it is true. A change to inControl therefore shifts both.
 */
#include "desktop/gamepad_feed.h"

#include "desktop/key_map.h"
#include "engine/device/screen.h"
#include "engine/ui/ui.h"
#include "game/cockpit/cameras/camera_zoom_pan_touch_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/controls/gamepad.h"

namespace skyrend {
namespace {

constexpr float kDeadZone = 0.12f;
constexpr float kCursorGain = 3;  // times the cursor's speed factor, in screen widths a frame

/// The player has a vehicle, and no panel lies over the middle of the picture.
bool inControl() {
  using enum BasicTouchControlManager::ControlMode;
  const auto mode = BasicTouchControlManager::currentControlMode;
  const Ref<Object> middle = Ui::receiverAt(Screen::size() / 2.f);
  return mode != NONE && mode != SPECTATOR && middle && middle->get<CameraZoomPanTouchController>();
}

}  // namespace

COMPONENT(GamePadNotifier, ORDER(-70));
COMPONENT(GamePadFeed, ORDER(-70));

// The travel beyond the dead zone is stretched over the full range: 0.56 gives 0.44 / 0.88 = 0.5,
// and -0.56 gives -0.5.
float padStick(PadAxis axis) {
  const float raw = Input::padAxis(axis);
  return sign(raw) * fractionOf(kDeadZone, 1, std::abs(raw));
}

void GamePadNotifier::onFrame() {
  if (connected_ != Input::padConnected()) {
    // connected_ starts false, so a pad that is present from the start is announced in the first
    // frame.
    connected_ = !connected_;
    send(connected_ ? Name("OnGamePadConnected") : Name("OnGamePadDisConnected"));
  }
  if (connected_) moveCursor();
}

void GamePadNotifier::moveCursor() {
  GamePadCursorController& cursor = *get<GamePadCursorController>();
  if (inControl()) return cursor.setEnabled(false);
  const Vec2 stick(padStick(PadAxis::LeftX), -padStick(PadAxis::LeftY));
  if (!cursor.enabled()) {
    cursor.curX = Screen::size().x / 2;
    cursor.curY = Screen::size().y / 2;
    // While off, the cursor waits at the centre of the screen. The first push only turns it on,
    // and movement starts in the next frame.
    return cursor.setEnabled(stick != Vec2());
  }
  const float speed = GamePadControlleriOS::cursorSpdFactor * kCursorGain * Screen::size().x;
  cursor.curX += stick.x * speed;
  cursor.curY += stick.y * speed;
  cursor.test |= Input::padPressed(PadButton::A);
}

void GamePadFeed::onFrame() {
  const KeyMap::PadButtons& buttons = KeyMap::get().padButtons;
  // A multiplier, so that each field is still written, with 0, when control is lost and no trigger
  // or button stays held.
  const float live = Input::padConnected() && inControl() ? 1 : 0;
  const auto pressure = [&](PadButton button) { return Input::padHeld(button) ? live : 0; };
  GamePadMainGamePlayController& mapping = *get<GamePadMainGamePlayController>();
  mapping.fireTrigger = Input::padAxis(PadAxis::RightTrigger) * live;
  mapping.zoom = Input::padAxis(PadAxis::LeftTrigger) * live;
  mapping.changeWeapon = pressure(buttons.weapon);
  mapping.flap = pressure(buttons.flaps);
  mapping.gear = pressure(buttons.gear);
  mapping.view = pressure(buttons.view);
}

}  // namespace skyrend
