/*
 * Lets a player take over a turret from its computer, and copies the aim of a remote gunner.
 * SelectGunner moves the turret below the seat, stops its own aiming and puts the camera at the
 * gun; DeSelectGunner undoes this from the saved parents and camera set. In between, onFrame turns
 * control input, or the angles received for a remote seat, into platform angles, while a repeating
 * SlowUpdate reports them upwards.
 */
#include "game/combat/turrets/playable_gunner_manager.h"

#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/head_mounts.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {

namespace {

constexpr float kReportInterval = 0.5f;  // s
constexpr float kCopySlewRate = 2;       // of the remaining angle, a second
constexpr int kFarCameraSet = 2;

}  // namespace

COMPONENT(PlayableGunnerManager,
          FIELDS(simLandingGear, acfControl, tCockpitCamMount, tGunnerCamMount,
                 gunnerTurretController, disableGOWhenActive, enableGOWhenActive, yaw, pitch, act,
                 isRemote, isSelected, isGunsightAlwaysOn, onlyPlayOnGearUp, disableGunRectile,
                 No_AI_control, yawSense, pitchSense, ignoreResetZoomPan, isMainGun, tGunAim,
                 directControl, targetYaw, targetPitch),
          MESSAGES(SelectGunner, DeSelectGunner, SetWeaponIndex, FireOnceReset,
                   ReceiveGunTurretRotation, PilotEjected, PlayerDestroyed, SlowUpdate));

void PlayableGunnerManager::onStart() {
  if (playingRealistic() && !isGunsightAlwaysOn) disableGunRectile = true;
  if (isSelected) showReticle(!disableGunRectile);
  if (tCockpitCamMount) repeat("SlowUpdate", kReportInterval, kReportInterval);
  if (No_AI_control && gunnerTurretController) gunnerTurretController->act = false;
}

void PlayableGunnerManager::SetWeaponIndex(int index) {
  if (gunnerTurretController) gunnerTurretController->broadcast("SetWeaponIndex", index);
}

void PlayableGunnerManager::FireOnceReset() {
  if (gunnerTurretController) gunnerTurretController->broadcast("FireOnceReset");
}

void PlayableGunnerManager::ReceiveGunTurretRotation(Vec2 pitchAndYaw) {
  // One NaN blended into yaw or pitch would never leave them again.
  if (!isFinite(Vec3(pitchAndYaw, 0))) return;
  targetPitch = pitchAndYaw.x;
  targetYaw = pitchAndYaw.y;
}

// Coming and going

void PlayableGunnerManager::SelectGunner() {
  // A second call must stop here: it would save the seat as the turret's home and the gun mount as
  // the camera's. Without a turret, isSelected stays false.
  if (!gunnerTurretController || std::exchange(isSelected, true)) return;
  GunTurretAIController& turret = *gunnerTurretController;
  if (!disableGunRectile) showReticle(true);
  // Starts from where the turret points now, so that it does not jump on the takeover.
  yaw = signedAngle(turret.platformYaw->localEuler().y);
  pitch = signedAngle(turret.platformPitch->localEuler().x);
  show(disableGOWhenActive, false);
  show(enableGOWhenActive, true);

  // Below the seat, the turret hears the weapons manager's triggers.
  turretHome_ = turret.object().parent();
  turret.object().setParent(object());
  // With act left on, the turret's own onFrame would slew the platforms against the player.
  turret.act = false;
  // Goes out after the turret has moved below the seat, so that the broadcast reaches it too.
  broadcast("ReplyWithDesc");
  act = true;
  moveCameraToSeat();
  if (acfControl) acfControl->broadcast("StartAutoPilot");
}

void PlayableGunnerManager::DeSelectGunner() {
  if (!std::exchange(isSelected, false)) return;
  showReticle(false);
  show(disableGOWhenActive, true);
  show(enableGOWhenActive, false);
  act = false;
  moveCameraBack();
  if (acfControl) acfControl->broadcast("StopAutoPilot");
  // The turret may have been destroyed in the meantime, so the view and the autopilot are dealt
  // with before this test.
  if (!gunnerTurretController) return;
  gunnerTurretController->object().setParent(turretHome_);
  if (!No_AI_control) gunnerTurretController->act = true;
}

void PlayableGunnerManager::PilotEjected() {
  DeSelectGunner();  // or the turret and the camera would vanish with the seat
  object().setActive(false);
}

void PlayableGunnerManager::onDestroy() {
  // The reticle flag is static and would stay on after this component is gone.
  if (isSelected) showReticle(false);
}

void PlayableGunnerManager::showReticle(bool shown) {
  if (isRemote) return;
  CameraManager::force_white_recile_on = shown;
  if (const auto hud = Scene::first<HUDPanel_controller>(Search::All)) {
    hud->white_Rectile_driver_transform = shown ? tGunAim : nullptr;
  }
}

void PlayableGunnerManager::moveCameraToSeat() {
  if (!tCockpitCamMount) return;
  cameraHome_ = tCockpitCamMount->parent();
  mountCamera(tGunnerCamMount, true);
  if (const Ref<CameraManager> cameras = Scene::first<CameraManager>()) {
    prevCameraSet_ = cameras->index;
    cameras->ActiveCamera(isMainGun && !playingRealistic() ? CameraManager::kOutside
                                                           : CameraManager::kCockpit);
  }
  if (const auto look = tCockpitCamMount->getBelow<CameraMountZoomPan>()) {
    look->ignoreResetZoomPan = ignoreResetZoomPan;
  }
  tCockpitCamMount->broadcast("ResetZoomPan");
}

void PlayableGunnerManager::moveCameraBack() {
  if (!tCockpitCamMount) return;
  mountCamera(cameraHome_, false);
  // With outside views switched off, a player who came from the far camera set returns to the
  // cockpit instead.
  if (prevCameraSet_ == kFarCameraSet && GlobalNetwork::isNoOutsideView) {
    prevCameraSet_ = CameraManager::kCockpit;
  }
  if (const auto cameras = Scene::first<CameraManager>()) cameras->ActiveCamera(prevCameraSet_);
}

void PlayableGunnerManager::mountCamera(Ref<Object> place, bool atGun) {
  tCockpitCamMount->setParent(place);
  tCockpitCamMount->setLocalPose({}, {});
  if (const auto sway = tCockpitCamMount->getBelow<CameraMountBodyMove>()) {
    sway->ignoreSeatHeightIncrease = atGun;
  }
}

// Aiming

void PlayableGunnerManager::onFrame() {
  if (!isSelected || !gunnerTurretController) return;
  // While the gear bars the turret, both platforms are held at 0 and no input is read. The yaw and
  // pitch kept here stay as they were for when it may work again.
  if (!isRemote && !gearAllows(simLandingGear, onlyPlayOnGearUp)) {
    gunnerTurretController->point(0, 0);
    sendUp("TouchTap", "tapWeapon");
    return;
  }
  if (act) aim();
  // Read after aiming, so a change of enablePilotInput takes effect on the next frame. While pilot
  // input is enabled, the gun is not aimed and SlowUpdate reports nothing.
  if (!isRemote && acfControl) act = !acfControl->enablePilotInput;
}

void PlayableGunnerManager::aim() {
  GunTurretAIController& turret = *gunnerTurretController;
  if (isRemote) {
    // Eases towards the last angles received instead of jumping: with 10 degrees left and a 0.02 s
    // frame, the step is 0.4 degrees.
    yaw = blendAngle(yaw, targetYaw, kCopySlewRate * Clock::delta());
    pitch = blendAngle(pitch, targetPitch, kCopySlewRate * Clock::delta());
  } else {
    if (directControl) {
      yaw += AdvancedTouchControlController::aileronControl * yawSense;
      pitch += AdvancedTouchControlController::elevatorControl * pitchSense;
    }
    // The limits hold without directControl too. A pitch of 58 plus an input of 5 stops at the
    // turret's default limit of 60.
    yaw = clamp(signedAngle(yaw), turret.minYawAngle, turret.maxYawAngle);
    pitch = clamp(signedAngle(pitch), turret.minPitchAngle, turret.maxPitchAngle);
  }
  turret.point(pitch, yaw);
}

void PlayableGunnerManager::SlowUpdate() {
  // Pitch goes first, as ReceiveGunTurretRotation expects it.
  if (act) sendUp("SendGunTurretRotation", Vec2(pitch, yaw));
}

// Its whole work is done at creation, by switching the scene's touch controls to the static gun
// mode.
COMPONENT(SimGunnerControl);

void SimGunnerControl::onCreate() {
  BasicTouchControlManager::setSceneMode(BasicTouchControlManager::ControlMode::STATIC_GUN);
}

}  // namespace skyrend
