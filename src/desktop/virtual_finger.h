#pragma once

#include "desktop/key_map.h"

namespace skyrend {

/// Presses an on-screen control for as long as a key is held, without taking up a touch.
class VirtualFinger {
 public:
  /// Whether a real finger could press it: it is shown, and no panel covers it.
  static bool canReach(Object& control);

  /// Call it in every frame: it is down from the stroke of one of the action's keys until they
  /// lift.
  void follow(const KeyMap::Action& action);

  bool down() const { return down_; }
  void press(Object& control);
  /// Also reaches a control that was hidden meanwhile.
  void release();

 private:
  Ref<Object> control_;
  bool down_ = false;
};

}  // namespace skyrend
