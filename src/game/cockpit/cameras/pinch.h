#pragma once

#include "engine/input/input.h"

namespace skyrend {

/// The pixels by which two fingers have spread in this frame; negative when they close.
float spreadOf(const Touch& a, const Touch& b);
/// The same for the mouse wheel, which stands in for them.
float wheelSpread();
/// The touch with that id, or null once it has gone.
const Touch* findTouch(int id);

}  // namespace skyrend
