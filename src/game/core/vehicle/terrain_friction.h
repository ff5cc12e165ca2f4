#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// On a map: how well ground vehicles get along on it.
class TerrainPhysicsFriction final : public Component {
 public:
  float terrainPhysicsFrictionFactor = 1;
};

}  // namespace skyrend
