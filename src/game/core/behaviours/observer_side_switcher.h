#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/layers.h"

namespace skyrend {

class RadarTargeting;

/// Puts another player's vehicle on its side's layer and turns its gunners on the other side. It
/// repeats the side to the whole vehicle now and then, for parts that were hidden or are new.
class ObserverSideSwitcher final : public Component {
 public:
  int mySide = kAllies;
  LayerMask side_1_gunner_target_layer = layerBit(layers::kAxisUnits);
  LayerMask side_2_gunner_target_layer = layerBit(layers::kAlliedUnits);
  std::vector<Ref<RadarTargeting>> gunnerRadars;

  void SetSide(int newSide);

 private:
  void SlowUpdate();

  bool repeating_ = false;
};

}  // namespace skyrend
