#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// A part of an airframe that overspeed can break: it hears "ForceDamageControlSurface" and
/// "BreakAway".
class AirframePart : public Component {};

}  // namespace skyrend
