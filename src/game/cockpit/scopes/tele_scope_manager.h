#pragma once

#include "engine/core.h"

namespace skyrend {

class AdvancedTouchControlController;
class BasicTouchControlManager;
class BombAimPoint;
class BombSightTouchControl;
class Camera;
class CameraManager;
class TrimmableGunner;

/// The bomb sight's telescope, on its camera. It looks along the release line, where the player
/// pans it, or at a spot of ground, over which it then has the bombs released.
class TeleScopeManager final : public Component {
 public:
  /// The values of the panel's sight-mode slider.
  static constexpr int kComputed = 0, kManual = 1, kLock = 2;

  Ref<BombAimPoint> bombardierComp;  ///< optional
  Ref<TrimmableGunner> aimTrimmingGunner,
      aimTrimmingGunner2;          ///< they yaw only while it is on
  Ref<Object> cameraPanelDisplay;  ///< optional
  int opticalSight_index = 0;
  float max_scope_FOV = 40;  ///< degrees
  bool act = false;

  void tapViewScope();
  /// Switches the view alone; `act` stays.
  void TurnOn_Scope(bool on);
  void TurnOff_Scope() { TurnOn_Scope(false); }

 private:
  void onCreate() override;
  void onEnable() override { offer(true); }
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

  int viewIndex() const;
  void offer(bool offered);
  void trimGunners(bool on);
  void aim();
  void holdSpot();
  /// False when there is no drag.
  bool panByHand();
  /// Degrees by which the line of sight still lies ahead of the release line.
  float leadLeft() const;

  Ref<CameraManager> camMan;
  Ref<BasicTouchControlManager> basicTouch;
  Ref<AdvancedTouchControlController> advTouch;
  Ref<BombSightTouchControl> bombSightTouch;
  Ref<Camera> prevMainCam;
  int prev_cam_index = 0;  ///< the view that it replaced
  Ref<Object> tCompute;
  Ref<Object> tLockSpot;  ///< a root, so that it stays on its ground when the origin shifts
  bool spotSet_ = false;
  std::array<float, 2> yawSenses_{};
};

}  // namespace skyrend
