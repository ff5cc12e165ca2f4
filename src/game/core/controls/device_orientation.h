#pragma once

namespace skyrend {

// A phone is held in landscape while it flies and may turn freely in the menus. A window has no
// orientation, so on a desktop these do nothing.
inline void lockDeviceOrientation() {}
inline void freeDeviceOrientation() {}

}  // namespace skyrend
