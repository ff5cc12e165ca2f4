#pragma once

#include "desktop/key_map.h"
#include "desktop/virtual_finger.h"

namespace skyrend {

class AdvancedTouchControlController;
class Slider;

/// Works a battle's tilt and touch controls from the keyboard, the mouse and the gamepad's sticks.
class DesktopControls final : public Component {
 public:
  /// In a gunner's seat of its own aircraft, where the keys swing the guns.
  static bool gunning();

 private:
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

  bool driving() const;
  /// The one that acts now.
  static KeyRamp& rampOf(KeyMap::Axis& axis);
  /// Moves the axis on by a frame and returns it. Keys that `reserved` has too do not count.
  float read(KeyMap::Axis& axis, const KeyMap::Axis* reserved = nullptr) const;
  Vec2 mouseStick();
  void tilt();
  void look();
  void drive();
  void moveThrottle();
  void pushSlider(Slider& slider, KeyMap::Axis& axis, VirtualFinger& finger);

  KeyMap map_;
  Ref<AdvancedTouchControlController> panel_;
  bool listening_ = false;         ///< nobody is typing
  std::optional<Vec2> mouseGrip_;  ///< where the mouse took hold of the stick
  bool joystickHeld_ = false;
  VirtualFinger rudderFinger_, ejectFinger_;
  std::vector<VirtualFinger> fingers_;  ///< one for each button of the map
};

}  // namespace skyrend
