/*
 * Switches the cockpit between control modes and keeps the few displays that depend on them in
 * step. SetControlMode records the mode in the static currentControlMode, then shows the
 * flight-control panel, the targeting screen and the spectator buttons as that mode needs. The
 * remaining methods pass button taps on to the spectator and chat objects as TouchTap messages, or
 * do nothing while those references are empty.
 */
#include "game/cockpit/controls/basic_touch_control_manager.h"

#include "engine/ui/button.h"
#include "game/cockpit/cameras/camera_free_mode.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/show.h"
#include "services/realtime/realtime.h"

namespace skyrend {

constexpr float kGroundMarkRange = 0.5f;  // of an aircraft's
constexpr float kVehicleZoomOut = 0.1f;   // of an aircraft's

// It starts after the session, which decides whether the battle is offline.
COMPONENT(BasicTouchControlManager,
          FIELDS(advTouchControl, flirScreen, panelBombSight, buttonNextAircraft, buttonNextGND,
                 buttonChat, goSpectator, chatBox, opticalSights, textSCORE),
          MESSAGES(ButtonViewNextPlayer, ButtonViewPrevPlayer, ButtonChat, SlowUpdate),
          CALLED(SetControlMode, ActivateOpticalSight), ORDER(10));
STATICS(BasicTouchControlManager, currentControlMode);
COMPONENT(InitControlMode, FIELDS(controlMode));

void BasicTouchControlManager::onCreate() { show(advTouchControl, false); }

void BasicTouchControlManager::onStart() {
  LockDeviceOrientation();
  show(buttonChat, !Realtime::offline());
  // The score is polled on a slow repeat, not each frame, so the text can trail my_score a little.
  repeat("SlowUpdate", 2, 2);
}

void BasicTouchControlManager::SlowUpdate() {
  if (textSCORE) textSCORE->text = toText(GlobalGameSession::my_score);
}

void BasicTouchControlManager::SetControlMode(ControlMode mode) {
  using enum ControlMode;
  show(panelBombSight, false);
  currentControlMode = mode;
  // Hiding comes before the range check, so a mode outside AIRCRAFT to VEHICLE ends with the panel
  // off and the new mode already recorded, while the other displays stay as they were.
  show(advTouchControl, false);
  if (mode < AIRCRAFT || mode > VEHICLE) return;

  const bool onGround = mode == STATIC_GUN || mode == VEHICLE;
  const bool inControl = onGround || mode == AIRCRAFT;
  // VEHICLE leaves the two spectator buttons as the previous mode set them.
  if (mode != VEHICLE) showSpectatorButtons(mode == SPECTATOR);
  show(advTouchControl, inControl);
  if (mode == AIRCRAFT) advTouchControl->InitAircraftControlMode();
  if (mode == STATIC_GUN) advTouchControl->InitGunnerControlMode();
  if (mode == VEHICLE) advTouchControl->InitVehicleMode();
  show(flirScreen, inControl);
  HUDHightLightScript::radarRadiusFactor = onGround ? kGroundMarkRange : 1;
  if (mode != NONE) CameraFreeMode::zoomOutRange_Factor = mode == VEHICLE ? kVehicleZoomOut : 1;
}

void BasicTouchControlManager::showSpectatorButtons(bool shown) {
  show(buttonNextAircraft, shown);
  show(buttonNextGND, shown);
}

void BasicTouchControlManager::ActivateOpticalSight(int index) {
  show(opticalSights, false);
  // With three sights, index 2 shows the last one, while -1 and 3 leave all of them hidden.
  if (index >= 0 && index < std::ssize(opticalSights)) show(opticalSights[index], true);
}

void BasicTouchControlManager::ButtonViewNextPlayer() {
  if (goSpectator) goSpectator->broadcast("TouchTap", "tapViewNextPlayer");
}

void BasicTouchControlManager::ButtonViewPrevPlayer() {
  if (goSpectator) goSpectator->broadcast("TouchTap", "tapViewPrevPlayer");
}

void BasicTouchControlManager::ButtonChat() {
  if (chatBox) chatBox->broadcast("TouchTap", "tapChat");
}

void InitControlMode::onCreate() { BasicTouchControlManager::setSceneMode(controlMode); }

}  // namespace skyrend
