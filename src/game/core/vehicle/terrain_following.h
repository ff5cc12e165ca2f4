#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// A terrain-following radar, as the autopilot engages it and flies the height that it asks.
class TerrainFollowing : public Component {
 public:
  virtual float engageHeight() const = 0;  ///< m above the ground, below which it may engage
  virtual float targetHeight() const = 0;  ///< m above the sea
  virtual void setFollowing(bool following) = 0;
};

}  // namespace skyrend
