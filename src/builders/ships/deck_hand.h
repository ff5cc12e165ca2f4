#pragma once

#include "engine/core.h"

namespace skyrend {

/// A man in a coloured jersey, with an animation player that has a clip for each of his signals:
/// "idle", "forward", "stop", "maxPower", "launch" and "left".
Object& addDeckHand(Object& deck, const std::string& name, Vec3 position, float facing,
                    Color jersey);

}  // namespace skyrend
