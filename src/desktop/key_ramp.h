#pragma once

#include "engine/core.h"

namespace skyrend {

/// Makes a stick of two keys. A tap nudges it, holding leads it to the stop, and it centres itself.
struct KeyRamp {
  float nudge = 0;  ///< of the travel, at the press
  float rise = 0;   ///< s from the centre to the stop
  float fall = 0;   ///< s back
  float curve = 1;  ///< 1 is straight, 0 cubic
  float travel = 0;

  RECORD(nudge, rise, fall, curve);

  /// One frame with the keys pushing that way: -1, 0 or 1.
  void advance(float direction);
  /// -1 to 1.
  float value() const { return shaped(travel); }
  float shaped(float position) const;
};

}  // namespace skyrend
