#pragma once

#include "engine/core.h"

namespace skyrend {

/// Marks the cockpit's instrument panel, whose meshes lie below it: what the HUD writes over the
/// view from the cockpit keeps off the dials, as it keeps off one's own aircraft seen from outside.
class DialPanel final : public Component {};

}  // namespace skyrend
