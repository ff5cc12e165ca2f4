/*
 * Hands a door gun back and forth between its computer gunner and the aiming camera. Once a second
 * SlowUpdate checks that the main camera has the right name and the autopilot is on, and swaps the
 * components only when the answer changes. While it holds, each frame keeps weapon 0 selected and
 * turns the gun to where this object's forward ray lands.
 */
#include "game/combat/turrets/gun_turret_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/head_mounts.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/combat/weapons_manager.h"
#include "game/flight/helicopter/sim_heli_auto_pilot.h"

namespace skyrend {

COMPONENT(GunTurretController,
          FIELDS(cameraName, cameraMountAccelPan, cameraMountZoomPan, hitLayer, tGun, range,
                 hitPoint, AIGunnerToDisable, heliAP, wpManager, isActive),
          MESSAGES(SlowUpdate));

void GunTurretController::onStart() { repeat("SlowUpdate", 0, 1); }

void GunTurretController::SlowUpdate() {
  const Ref<Camera> camera = Camera::main();
  const bool aiming = camera && camera->object().name() == cameraName && heliAP->activate;
  if (std::exchange(isActive, aiming) == aiming) return;

  AIGunnerToDisable->setEnabled(!aiming);
  cameraMountAccelPan->setEnabled(aiming);
  cameraMountZoomPan->setEnabled(!aiming);
  if (aiming) {
    AIGunnerToDisable->tGun->setLocalRotation({});
    cameraMountZoomPan->ResetZoomPan();
  } else {
    tGun->setLocalRotation({});
    cameraMountAccelPan->ResetZoomPan();
  }
}

void GunTurretController::onFrame() {
  if (!isActive) return;
  if (wpManager->currentWeaponIndex != 0) wpManager->SetWeapon(0);
  // When the ray meets nothing within range, the gun keeps its last direction.
  if (const auto hit = Physics::raycast(object().position(), object().forward(), range, hitLayer)) {
    hitPoint = hit->point;
    tGun->lookAt(hitPoint);
  }
}

}  // namespace skyrend
