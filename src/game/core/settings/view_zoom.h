#pragma once

namespace skyrend {

/// The zoom that all views share, which the graphics settings reset to the chosen field of view.
struct ViewZoom {
  // Degrees of vertical field of view.
  static inline float defaultFOV = 60, maxFOV = 90, minFOV = 20, currentFOV = 60;
};

}  // namespace skyrend
