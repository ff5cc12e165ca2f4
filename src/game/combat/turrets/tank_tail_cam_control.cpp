/*
 * While the camera numbered myCamera_index is in use, this steers a gunner's seat towards a spot
 * ahead of that camera. Clearing directControl at the start claims the seat's yaw and pitch; if it
 * is set again, the writing stops.
 */
#include "game/combat/turrets/tank_tail_cam_control.h"

#include "game/cockpit/cameras/camera_manager.h"
#include "game/combat/turrets/playable_gunner_manager.h"

namespace skyrend {

COMPONENT(TankTailCamControl, FIELDS(myPlayer, turretGunnerManager, turretAimSpot, autoMoveToRoot,
                                     myCamera_index, _yawSense));

void TankTailCamControl::onEnable() {
  if (autoMoveToRoot) object().setParent(nullptr);
}

void TankTailCamControl::onStart() {
  camManager = Scene::first<CameraManager>();
  turretGunnerManager->directControl = false;
}

void TankTailCamControl::onFrame() {
  if (!myPlayer) return object().destroy();
  if (!camManager || camManager->index != myCamera_index) return;
  if (!turretGunnerManager || turretGunnerManager->directControl) return;

  const Vec3 toSpot = myPlayer->directionToLocal(turretAimSpot->position() - myPlayer->position());
  const Vec3 aim = toEuler(lookRotation(toSpot));
  PlayableGunnerManager& seat = *turretGunnerManager;
  // Yaw closes part of the gap each frame, a tenth at 5 per second and 0.02 s, while pitch takes
  // its new value at once.
  seat.yaw = signedAngle(blendAngle(seat.yaw, aim.y, Clock::delta() * _yawSense));
  seat.pitch = signedAngle(aim.x);
}

}  // namespace skyrend
