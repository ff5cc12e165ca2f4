#pragma once

#include "engine/core.h"

namespace skyrend {

/// Releases a level bomber's load over its target.
class AI_Bombardier final : public Component {
 public:
  Ref<Object> myTarget;
  float distToDrop = 0;    ///< m that a bomb would travel
  float targetDist2D = 0;  ///< m over the ground
};

}  // namespace skyrend
