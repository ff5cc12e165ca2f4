#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// On an aircraft's root: how a catapult should launch it.
class SimCatapultData final : public Component {
 public:
  float launchForce = 0;  ///< N
  float blocker_Z_dist =
      9.721803f;  ///< m along the catapult, of the barrier that holds its root's collider
};

}  // namespace skyrend
