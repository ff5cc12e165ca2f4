/*
 * Shakes cameras, gives them night vision, and switches the mirror camera and the outside copy of
 * a display as the view demands. The mirror works as a pair: the glass switches the camera's
 * object off and on when it comes into view, and the camera's onEnable then reads the graphics
 * setting. The outside display is polled instead, so it can follow a change of view half a second
 * late.
 */
#include "game/cockpit/cameras/camera_effects.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/show.h"

namespace skyrend {

constexpr float kShakeDecay = 1.1f;  // each frame

COMPONENT(cameraShaking, FIELDS(magnitude, counter, vibFreq),
          MESSAGES(ShakeCamera, ShakeCameraInOneSecond, ShakeCameraIn3Second), ORDER(90));
COMPONENT(NightVision, FIELDS(bright, brightness));
COMPONENT(RearViewMirrorController);
COMPONENT(RearViewMirrorTurnOnOff, FIELDS(rearViewCamera, mirrorOffRenderMat),
          MESSAGES(OnBecameVisible));
COMPONENT(OUTSIDE_SCR_control, FIELDS(UIdisplayName, auto_off_If_Inside),
          MESSAGES(PilotEjected, SlowUpdate), UNSENT(DisableCameras, EnableCameras));

// A new shake replaces the running one instead of adding to it. After 30 frames the jitter has
// been divided by 1.1 thirty times, which leaves about a seventeenth of its strength.
void cameraShaking::shake(float strength, float frames) {
  magnitude = strength;
  counter = frames;
}

void cameraShaking::onFrame() {
  if (counter <= 0) return object().setLocalPosition(rest_);
  // C++ evaluates arguments in no fixed order, so a statement of its own settles which axis gets
  // the first random number.
  const float across = random_.range(-magnitude, magnitude);
  object().setLocalPosition(rest_ + Vec3(across, random_.range(-magnitude, magnitude), 0));
  magnitude /= kShakeDecay;
  --counter;
}

void NightVision::onEnable() { get<Camera>()->replacementShader = "night_vision"; }

void NightVision::onDisable() {
  if (const auto camera = get<Camera>()) camera->replacementShader = {};
}

void NightVision::onLateFrame() {
  Material::global().setNumber("_Bright", bright ? 1 : 0);
  if (bright) Material::global().setNumber("_Brightness", brightness);
}

void RearViewMirrorController::onEnable() {
  get<Camera>()->setEnabled(GlobalGraphics::simplifyGraphic != 1);
}

void RearViewMirrorTurnOnOff::onStart() { reflection_ = get<Renderer>()->material; }

void RearViewMirrorTurnOnOff::OnBecameVisible() {
  show(rearViewCamera, false);  // so that it reads the settings anew
  show(rearViewCamera, true);
  // Empty until onStart has run; assigning it then could leave the glass without a material.
  if (!reflection_) return;
  get<Renderer>()->material =
      GlobalGraphics::simplifyGraphic == 1 ? mirrorOffRenderMat : reflection_;
}

void RearViewMirrorTurnOnOff::onBecameInvisible() { show(rearViewCamera, false); }

void OUTSIDE_SCR_control::onStart() {
  const auto camera = get<Camera>();
  camera->viewport = {0, 0, 1, 1};
  camera->clear = Camera::Clear::Color;
  camera->background = colors::kBlack;
  if (const auto screen = Scene::find(UIdisplayName)) display_ = screen->get<Renderer>();
  repeat("SlowUpdate", 0.5f, 0.5f);
}

void OUTSIDE_SCR_control::onDestroy() {
  if (display_) display_->setEnabled(false);
}

void OUTSIDE_SCR_control::SlowUpdate() {
  if (!display_) return;
  const Ref<Camera> view = Camera::main();
  const bool outside = view && view->object().name() == "cameraTail";
  display_->setEnabled(get<Camera>()->enabled() && (outside || !auto_off_If_Inside));
}

void OUTSIDE_SCR_control::DisableCameras() {
  wasEnabled_ = get<Camera>()->enabled();
  get<Camera>()->setEnabled(false);
}

// Restores the state that DisableCameras saved, so a camera that was already off stays off; the
// two calls belong in pairs.
void OUTSIDE_SCR_control::EnableCameras() { get<Camera>()->setEnabled(wasEnabled_); }

}  // namespace skyrend
