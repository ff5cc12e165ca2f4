#pragma once

#include "engine/core.h"

namespace skyrend {

class AIGunner;
class CameraMountAccelPan;
class CameraMountZoomPan;
class SimHeliAutoPilot;
class WeaponsManager;

/// A door gun that follows the aiming camera while the helicopter's autopilot flies.
class GunTurretController final : public Component {
 public:
  std::string cameraName = "cameraAim";
  Ref<CameraMountAccelPan> cameraMountAccelPan;
  Ref<CameraMountZoomPan> cameraMountZoomPan;
  LayerMask hitLayer = kAllLayers;
  Ref<Object> tGun;
  float range = 5000;  ///< m
  Vec3 hitPoint;
  Ref<AIGunner> AIGunnerToDisable;
  Ref<SimHeliAutoPilot> heliAP;
  Ref<WeaponsManager> wpManager;
  bool isActive = false;

 private:
  void onStart() override;
  void onFrame() override;
  void SlowUpdate();
};

}  // namespace skyrend
