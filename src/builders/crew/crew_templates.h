#pragma once

#include "engine/core.h"

namespace skyrend {

/// An airman of that side who jumps, or is shot out in his seat.
Template parachutist(int side, bool withEjectionSeat);

/// The template of that airman once he has landed.
std::string downedPilotName(int side);

/// From his origin up to his eyes.
inline constexpr float kPilotEyeHeight = 1.6f;  ///< m

}  // namespace skyrend
