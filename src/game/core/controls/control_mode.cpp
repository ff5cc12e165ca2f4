/*
 * Passes a mode to the scene's first owner, or drops it silently.
 */
#include "game/core/controls/control_mode.h"

#include "engine/core.h"

namespace skyrend {

void ControlModeOwner::setSceneMode(ControlMode mode) {
  if (const auto owner = Scene::first<ControlModeOwner>()) owner->SetControlMode(mode);
}

}  // namespace skyrend
