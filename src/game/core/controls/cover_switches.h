#pragma once

namespace skyrend {

// What a panel in front of the battle or the hangar switches off while it is shown.

/// Cleared by panels that cover the battle.
struct HudCover {
  static inline bool isActive = true;  ///< the marks over units
};

struct CameraCover {
  static inline bool disableCameraMovement = false;  ///< the hangar's camera stands still
};

}  // namespace skyrend
