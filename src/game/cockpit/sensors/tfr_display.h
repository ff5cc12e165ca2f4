#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The terrain-following radar: tells the autopilot how high to fly.
class TFR_Display final : public Component {
 public:
  bool isActive = false;              ///< set and cleared by the autopilot
  float max_TFR_engage_ALT = 304.8f;  ///< m above the ground
  float target_ASL = 0;               ///< m
};

}  // namespace skyrend
