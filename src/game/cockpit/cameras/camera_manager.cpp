/*
 * Keeps one view of the player's vehicle live at a time and remembers it in index. ActiveCamera
 * handles the views that have a slot, while nextView steps through the cycle on a tap and hands
 * some views to the cinematic rig. Both paths set the shadow distance, then switch the other rigs
 * off before the wanted one on, by broadcasting messages to them.
 */
#include "game/cockpit/cameras/camera_manager.h"

#include "engine/audio/audio.h"
#include "engine/render/render_settings.h"
#include "engine/ui/picture.h"
#include "game/cockpit/cameras/camera_rig.h"
#include "game/cockpit/cameras/view_mode_controller.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/core/tagged.h"

namespace skyrend {

constexpr int kViewsInCycle = 3;
constexpr int kCinematicSlot = 2;  // of the shadow distances
constexpr int kLowestShadowQuality = 2;

COMPONENT(CameraManager,
          FIELDS(shadowDistance_simple, shadowDistance_good, shadowDistance_beautiful,
                 shadowDistance_fantastic, cameraControllers, cineviewController, index,
                 HUD_DisableOutSideRealistic, white_gun_rectile),
          MESSAGES(TouchTap, ShakeCameraInOneSecond), UNSENT(ActiveCamera, MuteAllCamera));
STATICS(CameraManager, force_white_recile_on);

void CameraManager::onStart() {
  force_white_recile_on = false;  // the last battle may have ended at a gunner's seat
  ActiveCamera(index);
}

void CameraManager::onFrame() {
  if (white_gun_rectile) white_gun_rectile->setEnabled(index != kCockpit || force_white_recile_on);
}

void CameraManager::ActiveCamera(int slot) {
  // A negative index such as kFlyBy falls back to the cockpit. A slot past the end switches no
  // rig, and index keeps the view that is still live.
  slot = std::max(slot, kCockpit);
  if (slot == kCockpit && GlobalNetwork::isNoOutsideView) show(HUD_DisableOutSideRealistic, true);
  if (slot >= std::ssize(cameraControllers)) return;
  ActiveShadow(slot);
  tellPlayer("ResetZoomPan");
  ResetViewAllCamera();
  DisableAllCamera(slot);
  if (const auto rig = cameraControllers[slot]) rig->broadcast("EnableCamera");
  index = slot;
}

void CameraManager::TouchTap(const std::string& source) {
  if (source == "tapView") nextView();
  if (source != "tapZoomPan") return;
  for (const char* tag : {"Player", "CamPivot1", "CamPivot2", "CamPivot3"}) {
    if (const auto holder = Scene::findTagged(tag)) holder->broadcast("ResetZoomPan");
  }
  ResetViewAllCamera();
}

// Where outside views are allowed, index steps 0, 1, -1, 0: after 1 comes 2, which is turned into
// the fly-by, and -1 + 1 is the cockpit again. Under the no-outside-view rule it steps 0, 1, 2, 0,
// with 1 and 2 passed on as cinematic modes.
void CameraManager::nextView() {
  const int next = index + 1 < kViewsInCycle ? index + 1 : kCockpit;
  if (next == kCockpit || (next == kOutside && !GlobalNetwork::isNoOutsideView)) {
    ActiveCamera(next);
  } else if (GlobalNetwork::isNoOutsideView) {
    startCinematic(next);
    index = next;
    // ActiveCamera shows these again when the cycle returns to the cockpit.
    show(HUD_DisableOutSideRealistic, false);
  } else {
    startCinematic(ViewModeController::kFlyBy);
    index = kFlyBy;
  }
}

void CameraManager::startCinematic(int mode) {
  ActiveShadow(kCinematicSlot);
  // No slot equals -1, so the rigs in the list all go off and the cinematic one is left alone.
  DisableAllCamera(-1);
  cineviewController->broadcast("EnableCamera");
  cineviewController->sendUp("ExecuteMode", mode);
}

void CameraManager::ActiveShadow(int slot) {
  const std::array byQuality{&shadowDistance_simple, &shadowDistance_good,
                             &shadowDistance_beautiful, &shadowDistance_fantastic};
  // Quality 3 gives level 1, the good table, from which slot 1 picks the second distance. Outside
  // levels 2 to 5, or with a table too short, the old shadow distance stays.
  const int level = RenderSettings::qualityLevel - kLowestShadowQuality;
  if (level < 0 || level >= std::ssize(byQuality) || slot >= std::ssize(*byQuality[level])) return;
  RenderSettings::shadowDistance = static_cast<float>((*byQuality[level])[slot]);
}

void CameraManager::DisableAllCamera(int exceptSlot) {
  for (int slot = 0; slot < std::ssize(cameraControllers); ++slot) {
    const auto rig = cameraControllers[slot];
    if (rig && slot != exceptSlot) rig->broadcast("DisableCamera");
  }
  if (exceptSlot >= 0 && cineviewController) cineviewController->broadcast("DisableCamera");
}

void CameraManager::ResetViewAllCamera() {
  for (const auto rig : cameraControllers) {
    if (rig) rig->broadcast("ResetZoom");
  }
}

void CameraManager::ShakeCameraInOneSecond(float magnitude) {
  for (const auto rig : cameraControllers) {
    if (rig) rig->object().broadcastRequired("ShakeCameraInOneSecond", magnitude);
  }
}

void CameraManager::MuteAllCamera(int setting) { Audio::setPaused(setting != 0); }

}  // namespace skyrend
