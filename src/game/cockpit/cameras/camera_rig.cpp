/*
 * Switches battle cameras on and off, shares one field of view among them and holds them to mount
 * points. The zoom lives in statics: other code changes currentFOV, and CameraZoomController
 * clamps it and copies it to its cameras in each frame. A camera whose mount point is gone looks
 * for another with the same tag.
 */
#include "game/cockpit/cameras/camera_rig.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/cockpit/controls/headset.h"
#include "game/core/layers.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kSilentStart = 5;  // s

void enableAllSounds(bool enabled) {
  for (const auto source : Scene::all<AudioSource>()) source->setEnabled(enabled);
}

}  // namespace

COMPONENT(CameraController, FIELDS(VRController), MESSAGES(EnableCamera, DisableCamera, SlowStart));
COMPONENT(CameraZoomController, FIELDS(childCamera, childCamera1, allowResetZoom),
          MESSAGES(ResetZoom), ORDER(90));
STATICS(CameraZoomController, defaultFOV, maxFOV, minFOV, currentFOV);
COMPONENT(OverrideDefaultFOV, FIELDS(overrideFOV, overrideMaxFOV, overrideMinFOV),
          UNSENT(overRideFOV));
COMPONENT(CameraMountScript, FIELDS(mountPoint, mountPointTag, delayMode), CALLED(mount_pos),
          UNSENT(mount_rot), ORDER(80));

// Silences the sources found at this moment; those created later are not caught. SlowStart enables
// sources again after 5 s.
void CameraController::onCreate() {
  enableAllSounds(false);
  callAfter("SlowStart", kSilentStart);
}

void CameraController::SlowStart() { enableAllSounds(true); }

void CameraController::setOn(bool on) {
  if (isHeadsetBuild()) return show(VRController, on);
  if (const auto ears = get<AudioListener>()) ears->setEnabled(on);
  get<Camera>()->setEnabled(on);
}

void CameraZoomController::onStart() {
  // The setting is a fraction: 0.6 gives 60 degrees.
  currentFOV = defaultFOV = 100 * GlobalGraphics::fieldOfView;
}

void CameraZoomController::onFrame() {
  currentFOV = clamp(currentFOV, minFOV, maxFOV);
  for (const Ref<Camera> camera : {get<Camera>(), childCamera, childCamera1}) {
    if (camera) camera->fieldOfView = currentFOV;
  }
}

void CameraZoomController::ResetZoom() {
  if (allowResetZoom) get<Camera>()->fieldOfView = defaultFOV;
}

// Has to run after a CameraZoomController has started, as its onStart sets defaultFOV anew.
// currentFOV changes only where the new limits force it to.
void OverrideDefaultFOV::overRideFOV() {
  CameraZoomController::defaultFOV = overrideFOV;
  CameraZoomController::maxFOV = overrideMaxFOV;
  CameraZoomController::minFOV = overrideMinFOV;
}

void CameraMountScript::onStep() {
  if (delayMode) mount_pos();
}

void CameraMountScript::onFrame() {
  if (!delayMode) mount_pos();
}

void CameraMountScript::mount_pos() {
  if (!mountPoint) mountPoint = Scene::findTagged(mountPointTag);
  // Without a mount the camera keeps its last pose, from which CameraFreeMode takes it over.
  if (mountPoint) object().setPose(mountPoint->position(), mountPoint->rotation());
}

void CameraMountScript::mount_rot() {
  if (mountPoint) object().setRotation(mountPoint->rotation());
}

}  // namespace skyrend
