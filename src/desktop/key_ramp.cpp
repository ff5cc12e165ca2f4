/*
 * Moves the travel of a two-key stick one frame at a time and bends it by a curve.
 */
#include "desktop/key_ramp.h"

#include "game/core/angles.h"

namespace skyrend {

void KeyRamp::advance(float direction) {
  const auto stepFor = [](float time) { return time > 0 ? Clock::kFrame / time : 1; };
  if (direction == 0) {
    travel = moveTowards(travel, 0, stepFor(fall));
  } else if (travel * direction < nudge) {
    // With a nudge of 0.2 and a smaller step, a press at 0 or at -0.6 jumps straight to 0.2.
    travel = direction * std::max(nudge, stepFor(rise));  // the other key takes over at once
  } else {
    travel = moveTowards(travel, direction, stepFor(rise));
  }
}

float KeyRamp::shaped(float position) const { return Utils::expo_function(position, curve); }

}  // namespace skyrend
