#pragma once

#include "engine/core.h"

namespace skyrend {

/// An on-screen control, as a vehicle's system takes its taps for its own.
class TouchControl : public Component {
 public:
  /// The object that hears the control's "TouchTap", "TouchHold" and "TouchRelease".
  virtual void setTouchEventTarget(Ref<Object> target) = 0;
};

}  // namespace skyrend
