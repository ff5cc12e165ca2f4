#pragma once

#include "engine/core.h"
#include "game/core/vehicle/sight_links.h"

namespace skyrend {

class GunTurretAIController;
class SimAircraftControl;
class SimLandingGear;

/// A gunner's seat, listed as a weapon. Selecting it hands the aircraft to the autopilot, the
/// turret to the stick, and moves the camera there.
class PlayableGunnerManager final : public TrimmableGunner {
 public:
  Ref<SimLandingGear> simLandingGear;
  Ref<SimAircraftControl> acfControl;
  Ref<Object> tCockpitCamMount;
  Ref<Object> tGunnerCamMount;
  Ref<GunTurretAIController> gunnerTurretController;
  std::vector<Ref<Object>> disableGOWhenActive;
  std::vector<Ref<Object>> enableGOWhenActive;
  float yaw = 0, pitch = 0;  ///< degrees, signed; pitch is positive downwards
  bool act = false;          ///< the seat aims the turret
  bool isRemote = false;
  bool isSelected = false;
  bool isGunsightAlwaysOn = false;  ///< keeps the reticle on the Realistic difficulty
  bool onlyPlayOnGearUp = true;     ///< with a gear: usable only with it up, or else only down
  bool disableGunRectile = false;
  bool No_AI_control = false;          ///< the turret never fires by itself
  float yawSense = 4, pitchSense = 4;  ///< degrees a frame at full stick
  bool ignoreResetZoomPan = false;
  bool isMainGun = false;     ///< manned from the outside view
  Ref<Object> tGunAim;        ///< what the reticle follows
  bool directControl = true;  ///< false: something else writes yaw and pitch

  float yawSensitivity() const override { return yawSense; }
  void trim(float yawSensitivity, bool direct) override {
    yawSense = yawSensitivity;
    directControl = direct;
  }
  float targetYaw = 0, targetPitch = 0;  ///< the owner's last report, on a copy

  void SelectGunner();
  void DeSelectGunner();
  void SetWeaponIndex(int index);
  void FireOnceReset();
  void ReceiveGunTurretRotation(Vec2 pitchAndYaw);
  void PilotEjected();
  void PlayerDestroyed() { PilotEjected(); }

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  void SlowUpdate();

  void showReticle(bool shown);
  void moveCameraToSeat();
  void moveCameraBack();
  void mountCamera(Ref<Object> place, bool atGun);
  void aim();

  Ref<Object> turretHome_;
  Ref<Object> cameraHome_;
  int prevCameraSet_ = 0;
};

/// Switches the touch controls to those of a fixed gun.
class SimGunnerControl final : public Component {
 private:
  void onCreate() override;
};

}  // namespace skyrend
