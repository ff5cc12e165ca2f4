#pragma once

#include "engine/core.h"
#include "game/core/layers.h"

namespace skyrend {

class HUDHightLightScript;
class HUDTargetSearching;

/// Points a search for friends and one for enemies at the layers of the right sides.
class SideSwitcher : public Component {
 public:
  LayerMask USAlayer = layerBit(layers::kAlliedUnits);
  LayerMask NVAlayer = layerBit(layers::kAxisUnits);

 protected:
  void onStart() override { repeat("SlowUpdate", 5, 3); }
  virtual void assign(LayerMask friends, LayerMask enemies) = 0;

 private:
  void SlowUpdate();
};

/// For highlight marks, which the no-HUD rule removes.
class HUDSideSwitcher final : public SideSwitcher {
 public:
  Ref<HUDHightLightScript> friendlyHiLight, enemyHiLight;

 private:
  void onStart() override;
  void assign(LayerMask friends, LayerMask enemies) override;
};

/// For canvas labels.
class HUDSideSwitcher1 final : public SideSwitcher {
 public:
  Ref<HUDTargetSearching> friendlyHiLight, enemyHiLight;

 private:
  void assign(LayerMask friends, LayerMask enemies) override;
};

}  // namespace skyrend
