/*
 * Swaps the main view for a bomb-sight camera and steers it by the mode on the touch panel.
 * tapViewScope() toggles act and the view, and while act is set onFrame() adjusts the lens and
 * calls aim(). The panel's sliders carry state both ways: aim() reads the mode from them and
 * writes the angles back, and leadLeft() compares those angles on the next frame. A lock ends by
 * itself, either refused as too late or by releasing the bombs, and both put the slider back to
 * manual.
 */
#include "game/cockpit/scopes/tele_scope_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/cockpit/cameras/camera_effects.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/camera_rig.h"
#include "game/cockpit/cameras/camera_zoom_pan_touch_controller.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/scopes/bomb_sight_touch_control.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/settings/global_game_play.h"
#include "game/core/show.h"
#include "game/core/vehicle/sight_links.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kLowestUse = 20;        // m above the ground; below it the picture is empty
constexpr float kSightLength = 100000;  // m
constexpr float kHeadTurnSense = 0.25f;
constexpr float kPanGain = 0.01f;  // for each degree of the field of view

// Degrees.
constexpr float kLatestLock = 5;
// Less than kLatestLock, so a new lock has more than three degrees to run before the release.
constexpr float kReleaseLead = 2;
// Angles grow downwards here, so the smallest one is the highest view.
constexpr float kHighestSight = 2;
constexpr float kStraightDown = 90;
constexpr float kWidestPan = 20;

}  // namespace

// It shows its button after the aircraft's control law has hidden them all.
COMPONENT(TeleScopeManager,
          FIELDS(bombardierComp, aimTrimmingGunner, aimTrimmingGunner2, cameraPanelDisplay,
                 opticalSight_index, max_scope_FOV, act),
          MESSAGES(tapViewScope, TurnOff_Scope), UNSENT(TurnOn_Scope), ORDER(20));

void TeleScopeManager::onCreate() {
  camMan = Scene::first<CameraManager>(Search::All);
  basicTouch = Scene::first<BasicTouchControlManager>(Search::All);
  bombSightTouch = Scene::first<BombSightTouchControl>(Search::All);
  advTouch = AdvancedTouchControlController::find();
  if (advTouch) advTouch->teleScopeController = this;
  if (basicTouch) basicTouch->ActivateOpticalSight(opticalSight_index);
  object().getOrAdd<CameraLayerCulling>();
  object().getOrAdd<cameraShaking>();
  object().getOrAdd<AudioListener>().setEnabled(false);  // the ears go with the view
}

void TeleScopeManager::onStart() {
  // A sibling at the same local position, so that its local rotation can be copied straight to the
  // scope in the computed mode.
  tCompute = object().parent()->addChild("tBombSightCompute", object().localPosition());
  tLockSpot = Scene::create("tLockSpotBombSight");
  object().setLayer(layers::kCockpit);
  object().setTag("MainCamera");
  get<Camera>()->setEnabled(false);
  // Read before trimGunners(false) sets the gunners' yaw to 0; later there would be nothing to
  // restore.
  yawSenses_ = {aimTrimmingGunner ? aimTrimmingGunner->yawSensitivity() : 0,
                aimTrimmingGunner2 ? aimTrimmingGunner2->yawSensitivity() : 0};
  trimGunners(false);
  offer(true);
}

void TeleScopeManager::onDisable() {
  offer(false);
  act = false;
  TurnOn_Scope(false);
}

void TeleScopeManager::onDestroy() {
  // It has no parent to be destroyed with.
  if (tLockSpot) tLockSpot->destroy();
}

int TeleScopeManager::viewIndex() const { return camMan ? camMan->index : 0; }

void TeleScopeManager::offer(bool offered) {
  show(cameraPanelDisplay, offered);
  if (playingRealistic()) show(bombardierComp, offered);
  if (advTouch) show(advTouch->btnViewScope, offered);
}

void TeleScopeManager::tapViewScope() {
  act = !act;
  TurnOn_Scope(act);
  object().parent()->broadcast("StartAutoPilot");
}

// The previous camera is noted only when the scope goes from off to on, so a repeated call can't
// record the scope as its own predecessor. It is switched on again only if the view index is
// unchanged; otherwise the player has chosen another view, which must stay.
void TeleScopeManager::TurnOn_Scope(bool on) {
  Camera& scope = *get<Camera>();
  if (on && !scope.enabled()) {
    prevMainCam = Camera::main();
    prev_cam_index = viewIndex();
    if (prevMainCam) prevMainCam->setEnabled(false);
  } else if (!on && scope.enabled() && prevMainCam && prev_cam_index == viewIndex()) {
    prevMainCam->setEnabled(true);
  }
  scope.setEnabled(on);
  get<AudioListener>()->setEnabled(on);
  CameraMountZoomPan::telescopeHeadTurnSense = on ? kHeadTurnSense : 1;
  if (advTouch) show(advTouch->buttonView, !on);
  if (basicTouch) show(basicTouch->panelBombSight, on);
  trimGunners(on);
}

void TeleScopeManager::trimGunners(bool on) {
  for (const auto& [gunner, sense] :
       {std::pair{aimTrimmingGunner, yawSenses_[0]}, {aimTrimmingGunner2, yawSenses_[1]}}) {
    if (!gunner) continue;
    gunner->trim(on ? sense : 0, on && GlobalGamePlay::enableAIM_gyro_Control == 1);
  }
}

void TeleScopeManager::onFrame() {
  if (!act) return;
  // The player changed the view, so the scope toggles itself off.
  if (viewIndex() != prev_cam_index) return tapViewScope();
  Camera& scope = *get<Camera>();
  // Squaring makes the scope zoom faster than the main camera: 60 degrees gives 36, 30 gives 9,
  // and 70 would give 49 but is held to the default limit of 40.
  if (prevMainCam)
    scope.fieldOfView = clamp(square(prevMainCam->fieldOfView) / 100, 0, max_scope_FOV);
  if (!bombardierComp) return;

  const bool aloft = bombardierComp->heightAboveGround() > kLowestUse;
  // Near the ground the clip planes leave a slice one metre thick, far away, so almost nothing is
  // drawn.
  scope.nearClip = aloft ? 5 : 49999;
  scope.farClip = aloft ? kSightLength : 50000;
  if (aloft && bombardierComp->aimSpot() && bombSightTouch) aim();
}

void TeleScopeManager::aim() {
  const BombSightTouchControl& panel = *bombSightTouch;
  tCompute->lookAt(bombardierComp->aimSpot()->position());
  const int mode = truncateToInt(panel.sldSightMode->value);
  if (mode == kLock) {
    holdSpot();
  } else {
    // Forgetting the spot makes the next lock take a new one.
    spotSet_ = false;
    if (mode == kManual) panByHand();
    if (mode == kComputed) object().setLocalRotation(tCompute->localRotation());
  }
  // Written after the scope has turned, so that leadLeft() sees the current pair on the next
  // frame. The sign is turned round: looking 30 degrees down gives -30.
  panel.sldSightRange->setValue(-signedAngle(object().localEuler().x));
  panel.sldComputeRange->setValue(-signedAngle(tCompute->localEuler().x));
  panel.sldSightAngle->setValue(deltaAngle(tCompute->euler().y, object().euler().y));
}

float TeleScopeManager::leadLeft() const {
  return bombSightTouch->sldSightRange->value - bombSightTouch->sldComputeRange->value;
}

// Runs once a frame in lock mode: take a spot if there is none, keep the view on it, and release
// when the lead has run out.
void TeleScopeManager::holdSpot() {
  Slider& sightMode = *bombSightTouch->sldSightMode;
  if (!spotSet_) {
    if (leadLeft() <= kLatestLock) return sightMode.setValue(kManual);
    const auto hit = Physics::raycast(object().position(), object().forward(), kSightLength,
                                      layers::kGroundMask);
    // If the ray meets no ground, the next frame tries again.
    spotSet_ = hit.has_value();
    if (hit) tLockSpot->setPosition(hit->point);
  }
  // A drag gives up the spot. The next frame takes a new one where the view then points, or ends
  // the lock if too little lead is left.
  if (panByHand()) spotSet_ = false;
  if (spotSet_) object().lookAt(tLockSpot->position());
  const Vec3 angles = object().localEuler();
  const bool release = leadLeft() <= kReleaseLead;
  object().setLocalEuler({release ? kStraightDown : angles.x, angles.y, 0});
  if (!release) return;
  // Leaving lock mode keeps the next frame from releasing again.
  sightMode.setValue(kManual);
  broadcast("AutoBombDrop_Action", truncateToInt(bombSightTouch->sldReleaseMode->value));
}

bool TeleScopeManager::panByHand() {
  const Ref<Object> area = bombSightTouch->camZoomPanTouch;
  const auto touch = area ? area->get<CameraZoomPanTouchController>() : nullptr;
  // Scaled by the field of view, so a drag moves the picture evenly at any zoom: a delta of 10
  // turns the view 4 degrees at 40, but 1 degree at 10.
  const Vec2 drag = touch ? touch->AdjDelta * kPanGain * get<Camera>()->fieldOfView : Vec2();
  // Returning before the clamps leaves a view set by a lock or by the release line outside the pan
  // limits untouched.
  if (drag == Vec2()) return false;
  const Vec3 angles = object().localEuler();
  object().setLocalEuler({clamp(signedAngle(angles.x) + drag.y, kHighestSight, kStraightDown),
                          clamp(signedAngle(angles.y) - drag.x, -kWidestPan, kWidestPan), 0});
  return true;
}

}  // namespace skyrend
