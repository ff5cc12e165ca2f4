#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraManager;
class PlayableGunnerManager;

/// On a tank's outside camera rig: the turret follows where that camera looks.
class TankTailCamControl final : public Component {
 public:
  Ref<Object> myPlayer;
  Ref<PlayableGunnerManager> turretGunnerManager;
  Ref<Object> turretAimSpot;  ///< far ahead of the camera
  bool autoMoveToRoot =
      false;  ///< it leaves the tank, so that the view does not rock with the hull
  int myCamera_index = 1;
  float _yawSense = 5;  ///< 1/s

 private:
  void onEnable() override;
  void onStart() override;
  void onFrame() override;

  Ref<CameraManager> camManager;
};

}  // namespace skyrend
