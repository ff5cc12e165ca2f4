#include "game/combat/crew/eject_camera_mount.h"

#include "game/cockpit/cameras/followers.h"

namespace skyrend {

COMPONENT(EjectCameraMount, FIELDS(smoothFollow, tLookAt, height, far));

void EjectCameraMount::onFrame() {
  constexpr float kRetreat = 0.1f;  // m a frame
  constexpr float kFarthest = 25;   // m
  object().setLocalPosition({0, height, far});
  if (tLookAt) object().lookAt(tLookAt->position());
  far = std::min(far + kRetreat, kFarthest);
}

void EjectCameraMount::onDestroy() {
  // As he lands, the rig is handed to the downed pilot, who must outlive it.
  const Ref<Object> followed = smoothFollow ? smoothFollow->target : nullptr;
  if (followed && followed->tag() == "EjectedPilot") followed->destroy();
}

}  // namespace skyrend
