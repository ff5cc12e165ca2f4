/*
 * Turns held keys, pad sticks and the mouse into a battle's tilt, look axes, joystick, sliders and
 * button touches, once a frame. Each axis passes through read, which also advances its ramp, so an
 * axis may be read only once a frame; a second read would double its speed. listening_ is set
 * first because read depends on it. While driving, the tilt and look axes give up the keys that
 * steer and drive also use.
 */
#include "desktop/desktop_controls.h"

#include "desktop/gamepad_feed.h"
#include "engine/device/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/controls/panel_controls.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

using Mode = BasicTouchControlManager::ControlMode;

bool anyHeld(const KeyMap::Keys& keys, const KeyMap::Keys& except = {}) {
  return std::ranges::any_of(
      keys, [&](Name key) { return Input::held(key) && std::ranges::count(except, key) == 0; });
}

// Gives -1, 0 or 1; opposite ends held together cancel to 0. Only keys are checked against the
// reserved axis, not pad buttons.
float directionOf(const KeyMap::Axis& axis, const KeyMap::Axis& reserved) {
  const auto pushes = [&](const auto& keys, const auto& except, int end) {
    return anyHeld(keys, except) || (axis.padButtons && Input::padHeld((*axis.padButtons)[end]));
  };
  return static_cast<float>(pushes(axis.positive, reserved.positive, 1) -
                            pushes(axis.negative, reserved.negative, 0));
}

}  // namespace

// Before the sliders' locks and the panel, so that a key acts in the frame in which it is pressed.
COMPONENT(DesktopControls, ORDER(-70));

void DesktopControls::onStart() {
  // A copy, so the travel of its ramps belongs to this component and not to the shared map.
  map_ = KeyMap::get();
  fingers_.resize(map_.buttons.size());
  panel_ = AdvancedTouchControlController::find();
  // Keys and sticks have no resting tilt to calibrate.
  show(panel_->buttonCalibrate, false);
}

// onFrame no longer refreshes these inputs, so their last values are cleared here.
void DesktopControls::onDisable() {
  InputFeed::setAddedTilt(0, 0);
  InputFeed::setAxis("Look Pitch", 0);
  InputFeed::setAxis("Look Yaw", 0);
  InputFeed::setAxis("Brake", 0);
}

void DesktopControls::onFrame() {
  listening_ = !Ui::typing();
  tilt();
  look();
  drive();
  moveThrottle();
  InputFeed::setAxis("Brake", read(map_.axes.brake));
  pushSlider(*panel_->sldRudder, map_.axes.rudder, rudderFinger_);
  pushSlider(*panel_->sldEjectL, map_.axes.eject, ejectFinger_);
  for (std::size_t i = 0; i < fingers_.size(); ++i) fingers_[i].follow(map_.buttons[i]);
}

bool DesktopControls::driving() const {
  return BasicTouchControlManager::currentControlMode == Mode::VEHICLE;
}

bool DesktopControls::gunning() {
  if (BasicTouchControlManager::currentControlMode != Mode::AIRCRAFT) return false;
  return std::ranges::any_of(Scene::all<PlayableGunnerManager>(),
                             [](const auto& seat) { return seat->isSelected && !seat->isRemote; });
}

KeyRamp& DesktopControls::rampOf(KeyMap::Axis& axis) {
  return axis.gunRamp && gunning() ? *axis.gunRamp : axis.ramp;
}

float DesktopControls::read(KeyMap::Axis& axis, const KeyMap::Axis* reserved) const {
  static const KeyMap::Axis kNone;
  KeyRamp& ramp = rampOf(axis);
  // While the player types, the direction is 0, so the ramps run back to the centre instead of
  // freezing. The pad's stick still counts.
  ramp.advance(listening_ ? directionOf(axis, reserved ? *reserved : kNone) : 0);
  const bool padIsFree = axis.pad && !(reserved && reserved->pad == axis.pad);
  const float stick = padIsFree ? ramp.shaped(padStick(*axis.pad)) : 0;
  return clamp(ramp.value() + stick, -1, 1);
}

Vec2 DesktopControls::mouseStick() {
  const std::optional<Vec2> mouse = Input::mousePosition();
  if (!mouse || !Input::held(map_.mouseStick)) {
    mouseGrip_.reset();
    return {};
  }
  // The grip is taken in the first held frame, so travel starts at 0. Both axes divide by the
  // screen's height: with a reach of 0.25 on 1080 pixels, 270 pixels are full deflection and 135
  // give 0.5 before the curve.
  if (!mouseGrip_) mouseGrip_ = mouse;
  const Vec2 travel =
      glm::clamp((*mouse - *mouseGrip_) / (map_.mouseReach * Screen::size().y), -1.f, 1.f);
  return {rampOf(map_.axes.roll).shaped(travel.x), rampOf(map_.axes.pitch).shaped(travel.y)};
}

void DesktopControls::tilt() {
  KeyMap::Axes& axes = map_.axes;
  const float roll = read(axes.roll, driving() ? &axes.steer : nullptr);
  const float push = read(axes.pitch, driving() ? &axes.drive : nullptr);
  // A stick is pushed to dive, but a gun, a tank's or a turret's, is pushed up to rise. The mouse
  // leads the nose, or the guns.
  const bool flying = BasicTouchControlManager::currentControlMode == Mode::AIRCRAFT && !gunning();
  const Vec2 mouse = mouseStick();
  // A push of 0.5 and a mouse.y of 0.2 give 0.3 when flying and -0.7 otherwise.
  InputFeed::setAddedTilt(roll + mouse.x, (flying ? push : -push) - mouse.y);
}

void DesktopControls::look() {
  KeyMap::Axes& axes = map_.axes;
  const float rate = Clock::scale() > 0 ? map_.lookRate : 0;
  InputFeed::setAxis("Look Pitch", -rate * read(axes.lookPitch, driving() ? &axes.drive : nullptr));
  InputFeed::setAxis("Look Yaw", -rate * read(axes.lookYaw, driving() ? &axes.steer : nullptr));
}

void DesktopControls::drive() {
  const Vec2 wanted(read(map_.axes.steer), read(map_.axes.drive));
  const bool held = driving() && wanted != Vec2();
  // The exchange stands first so that it runs in every frame. Letting go gives one more call with
  // zero, which centres the joystick; after that it is left alone.
  if (std::exchange(joystickHeld_, held) || held) {
    panel_->vehicle_joystickController->deflect(held ? wanted : Vec2());
  }
}

void DesktopControls::moveThrottle() {
  const float change = read(map_.axes.throttle) * map_.throttleRate * Clock::kFrame;
  Slider& lever = *panel_->sldThrottle;
  // Without a push the lever stays where it is. At a throttleRate of 0.5, a full push takes two
  // seconds from end to end.
  if (change == 0 || !VirtualFinger::canReach(lever.object())) return;
  lever.get<UISliderLock>()->SetSliderValue(clamp01(lever.value + change));
}

void DesktopControls::pushSlider(Slider& slider, KeyMap::Axis& axis, VirtualFinger& finger) {
  const float push = read(axis);
  if (push == 0 || !VirtualFinger::canReach(slider.object())) return finger.release();
  if (!finger.down()) finger.press(slider.object());
  // With a max of 1, a push of -0.5 sets -0.5. The finger stays down while the ramp fades after
  // the key is let go.
  slider.setValue(push * slider.max);
}

}  // namespace skyrend
