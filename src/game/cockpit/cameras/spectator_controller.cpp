/*
 * Steps a spectator's camera through the units that carry an OwnerInfo. After a delayed start the
 * list is rebuilt every three seconds, and the first rebuild opens the first view; from then on
 * taps choose the unit. A change of view hands the unit to the follower and the zoom mount, scales
 * the mount, and mutes the listener, whose volume then fades back to the level found in onCreate.
 */
#include "game/cockpit/cameras/spectator_controller.h"

#include "engine/audio/audio.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/floating_origin.h"
#include "game/cockpit/cameras/followers.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/controls/gui_buttons.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/layers.h"

namespace skyrend {

constexpr float kPlainZoom = 5;    // at which the camera is where its rig has it
constexpr float kFadeStep = 0.1f;  // of the volume, and seconds between steps

COMPONENT(ZoomInfo, FIELDS(defaultZoom, maxZoomIn, maxZoomOut));
COMPONENT(SpectatorController, FIELDS(smoothFollow, mountZoomPan, playerList, index),
          MESSAGES(TouchTap, SlowStart, SlowUpdate, ReEnableAudio));

// Read before any view mutes the listener; the fade ends at this level and onDestroy restores it.
void SpectatorController::onCreate() { volume_ = Audio::listenerVolume(); }

void SpectatorController::onStart() {
  if (const auto cameras = Scene::first<CameraManager>()) {
    cameras->ActiveCamera(CameraManager::kOutside);
  }
  callAfter("SlowStart", 1);
}

void SpectatorController::onDestroy() {
  Audio::setListenerVolume(volume_);
  Utils::ReleaseGUIbutton("uiControlViewAircraft");
  Utils::ReleaseGUIbutton("uiControlViewGround");
}

void SpectatorController::SlowStart() {
  Audio::setPaused(false);
  for (const char* tag : {"CamPivot1", "CamPivot2", "CamPivot3"}) {
    for (const Ref<Object> pivot : Scene::allTagged(tag)) {
      // Spares the pivots that bear this object's own name.
      if (pivot->name() != object().name()) pivot->destroy();
    }
  }
  if (const auto controls = Scene::first<BasicTouchControlManager>()) {
    controls->goSpectator = object();
  }
  repeat("SlowUpdate", 0, 3);
}

void SpectatorController::SlowUpdate() {
  playerList.clear();
  for (const auto owner : Scene::all<OwnerInfo>()) {
    if (owner->object().layer() != layers::kWaypoint) playerList.emplace_back(owner->object());
  }
  // The index starts at 0 and view(1) steps first, so with several units the second is shown
  // first, and a lone one wraps back to 0.
  if (!std::exchange(viewedOnce_, true)) view(1);
}

void SpectatorController::TouchTap(const std::string& source) {
  if (source == "tapViewNextPlayer") view(1);
  if (source == "tapViewPrevPlayer") view(-1);
}

void SpectatorController::view(int step) {
  // Units may have gone since the last rebuild, up to three seconds ago.
  std::erase(playerList, nullptr);
  const int count = static_cast<int>(playerList.size());
  if (count == 0) return;
  // Off while the target changes, and on again at the end. The return for an empty list comes
  // before it, so the flag is not left off.
  FloatingOrigin::isActive = false;
  index += step;
  // Wraps both ways: of 4 units, the one after 3 is 0 and the one before 0 is 3. An index left too
  // high by a shorter list also becomes 0.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;

  const Ref<Object> unit = playerList[index];
  // The follower seeks by tag once its target is gone, so the tag has to change with the target.
  smoothFollow->targetTag = unit->tag();
  smoothFollow->target = unit;
  mountZoomPan->ref_for_spect_mode = unit;
  const auto zoom = unit->get<ZoomInfo>();
  // A default zoom of 10 doubles the mount's scale; a unit without ZoomInfo gets 1.
  mountZoomPan->object().setLocalScale(Vec3(zoom ? zoom->defaultZoom / kPlainZoom : 1));
  if (zoom) object().broadcastRequired("ResetZoomPan");

  // The leap to another unit would be heard as a crack.
  Audio::setListenerVolume(0);
  // Ends a fade still running from the last change, so that two do not raise the volume together.
  cancel("ReEnableAudio");
  repeat("ReEnableAudio", kFadeStep, kFadeStep);
  FloatingOrigin::isActive = true;
}

void SpectatorController::ReEnableAudio() {
  // Capped at the found volume. From silence to a volume of 1 takes ten steps, about a second.
  Audio::setListenerVolume(std::min(Audio::listenerVolume() + kFadeStep, volume_));
  if (Audio::listenerVolume() >= volume_) cancel("ReEnableAudio");
}

}  // namespace skyrend
