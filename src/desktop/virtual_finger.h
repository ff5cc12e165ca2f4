#pragma once

#include "engine/core.h"

namespace skyrend {

/// Presses an on-screen control for as long as a key is held, without taking up a touch.
class VirtualFinger {
 public:
  /// Whether a real finger could press it: it is shown, and no panel covers it.
  static bool canReach(Object& control);

  bool down() const { return down_; }
  void press(Object& control);
  /// Also reaches a control that was hidden meanwhile.
  void release();

 private:
  Ref<Object> control_;
  bool down_ = false;
};

}  // namespace skyrend
