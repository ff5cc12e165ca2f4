#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// A place that the HUD marks for the player to make for, such as a lesson's ring or target.
class MarkedSpot : public Component {};

}  // namespace skyrend
