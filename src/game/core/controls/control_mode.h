#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Owns the control mode of a battle: which controls the screen offers.
class ControlModeOwner : public Component {
 public:
  enum class ControlMode { AIRCRAFT, STATIC_GUN, NONE, SPECTATOR, VEHICLE };

  /// Sets the mode on the scene's owner; a scene without one has no controls to switch.
  static void setSceneMode(ControlMode mode);

  virtual void SetControlMode(ControlMode mode) = 0;
};

}  // namespace skyrend
