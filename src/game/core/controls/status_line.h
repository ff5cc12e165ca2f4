#pragma once

#include <string>

#include "engine/core.h"

namespace skyrend {

/// The cockpit's status line as the vehicle's systems see it: short notices, the newest on top.
class StatusLine : public Component {
 public:
  Ref<Object> overSpeedRedText;  ///< switched by the airframe's over-speed check

  virtual void AddText(const std::string& text) = 0;
  virtual void Clear() = 0;
};

}  // namespace skyrend
