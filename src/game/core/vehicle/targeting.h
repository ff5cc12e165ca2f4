#pragma once

#include "engine/core.h"

namespace skyrend {

// What the cockpit's screens and the side a vehicle fights for set and read on the weapons that
// pick their own targets.

/// A computer gunner, as a targeting screen sets it on the enemy and follows its aim.
class GunnerTargeting : public Component {
 public:
  /// Hunts on these layers alone, and never the player.
  virtual void huntOnly(LayerMask layers) = 0;
  virtual Ref<Object> trackedTarget() const = 0;
};

/// A radar that hands its contacts to the guns.
class RadarTargeting : public Component {
 public:
  virtual void setTargetLayers(LayerMask layers) = 0;
};

}  // namespace skyrend
