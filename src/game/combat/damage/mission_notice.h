#pragma once

#include "engine/core.h"

namespace skyrend {

/// What a unit's destruction tells the missions above it. A unit's damage model holds one, and
/// calls it once, when the unit explodes or strikes the water.
class MissionNotice {
 public:
  bool sendDestroyMessageUpward = false;  ///< "SimDamageDestroyed", up and into the children
  bool endMissionWhenDestroyed = false;   ///< "MissionEnded", up

  void tellMissions(Object& unit) const;
};

}  // namespace skyrend
