/*
 * Turns the touch panel and the device's tilt into control values, and passes button taps on to
 * the systems they belong to. onFrame writes the stick, rudder, throttle and vehicle joystick to
 * static members, where other code can read them without a reference to the panel. The Tap methods
 * send messages to whichever targets are set. The Init methods choose which buttons and readouts
 * show for an aircraft, a gunner or a vehicle; each runs the common part first, which also
 * calibrates the tilt, and then its own changes.
 */
#include "game/cockpit/controls/advanced_touch_control_controller.h"

#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/controls/control_law.h"
#include "game/cockpit/controls/panel_controls.h"
#include "game/cockpit/gauges/text_stall_controller.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/repair_state.h"
#include "game/core/settings/global_input.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kEjectTravel = 0.1f;  // of the slider

template <class... Args>
void tell(Ref<Object> target, Name message, Args... args) {
  // A target that is not set makes the tap do nothing, so a unit without a hook or flaps needs no
  // special case.
  if (target) target->broadcast(message, args...);
}

}  // namespace

COMPONENT(AdvancedTouchControlController,
          FIELDS(goHook, goLandingGear, goAutoPilot, goFlaps, goWeapon, goEject, sldThrottle,
                 sldRudder, sldEjectL, btnViewScope, buttonHook, buttonGear, buttonAuto,
                 buttonJettison, buttonWeapon, buttonView, buttonCalibrate, buttonCannon),
          FIELDS(textTHRPercent, textHealthPercent, textFuelPercent, textSPEED, textSPEEDUnit,
                 textALT, textALTUnit, textWEAPON, textFLAPS, rawASIDisplay, infoPanelFuel,
                 infoPanelSPEED, infoPanelALT, infoPanelTHR, infoPanelHealth, panel_Airplane,
                 panel_Vehicle, cameraManager, vehicle_joystickController, statsTextManager),
          MESSAGES(TapHook, TapLandingGear, TapAutoPilot, TapFlapUp, TapFlapDn, TapJettison,
                   TapWeapon, TapFire, TapFireRelease, TapFireCannon, TapFireCannonRelease, TapView,
                   TapZoomPan, TapViewScope, TapCalibrate, OnValueChange_Eject,
                   AccelerometerCalibrate),
          ORDER(-50));
STATICS(AdvancedTouchControlController, vehicle_joyStick, aileronControl, elevatorControl,
        rudderControl, throttleControl, elevatorCalibrate, useAccleroZ);

using Panel = AdvancedTouchControlController;

Ref<Panel> Panel::find() { return Scene::first<Panel>(Search::All); }

// Fills in the throttle text at once, before the first frame has run.
void Panel::onStart() { onLateFrame(); }

void Panel::onFrame() {
  // During a repair the control values stay as they last were; they are not set to zero.
  if (RepairInProgress::repairing) return;
  const Vec3 tilt = Input::acceleration();
  // The two axes count in opposite directions. With a calibration of -0.6, a y of -0.4 gives 0.2;
  // with one of -0.8, a z of -1 gives 0.2 as well.
  const float pitch = useAccleroZ ? elevatorCalibrate - tilt.z : tilt.y - elevatorCalibrate;
  throttleControl = sldThrottle->value;
  // Takes its own last result as input, so the rudder depends on the frames before as well as on
  // the slider.
  rudderControl = followPedals(rudderControl, sldRudder->value);
  // Roll is measured from zero; only pitch has a calibrated rest position.
  aileronControl = tiltCommand(tilt.x, GlobalInput::inputAilSense);
  elevatorControl = tiltCommand(pitch, GlobalInput::inputEleSense);
  vehicle_joyStick = vehicle_joystickController->output;
}

// Shows the shared value and not the slider's, so the text agrees with what readers of
// throttleControl get.
void Panel::onLateFrame() { textTHRPercent->text = percentText(throttleControl); }

void Panel::TapHook() { tell(goHook, "TouchTap", "tapHook"); }
void Panel::TapLandingGear() { tell(goLandingGear, "TouchTap", "tapGear"); }
void Panel::TapAutoPilot() { tell(goAutoPilot, "TouchTap", "tapAuto"); }
void Panel::TapFlapUp() { tell(goFlaps, "FlapsUp"); }
void Panel::TapFlapDn() { tell(goFlaps, "FlapsDn"); }
// Jettison and weapon change go to the same target in the same message, and only the string tells
// them apart.
void Panel::TapJettison() { tell(goWeapon, "TouchTap", "tapJettison"); }
void Panel::TapWeapon() { tell(goWeapon, "TouchTap", "tapWeapon"); }
// Holding and releasing carry the same string, which pairs the release with its trigger; the
// cannon has its own.
void Panel::TapFire() { tell(goWeapon, "TouchHold", "tapFire"); }
void Panel::TapFireRelease() { tell(goWeapon, "TouchRelease", "tapFire"); }
void Panel::TapFireCannon() { tell(goWeapon, "TouchHold", "tapFireCannon"); }
void Panel::TapFireCannonRelease() { tell(goWeapon, "TouchRelease", "tapFireCannon"); }
// Sent without the test in tell, so cameraManager has to be set before this button or the zoom one
// is used.
void Panel::TapView() { cameraManager->broadcast("TouchTap", "tapView"); }
void Panel::TapZoomPan() { cameraManager->broadcast("TouchTap", "tapZoomPan"); }
void Panel::TapCalibrate() { AccelerometerCalibrate(); }

void Panel::TapViewScope() {
  if (teleScopeController) teleScopeController->broadcast("tapViewScope");
  const std::string type = toLower(Global::PlayerAircraftType);
  // Tanks and ships also calibrate on the scope button, by the call that adds no text. The type
  // was put in lower case first, so the match ignores capitals and finds the word anywhere in the
  // name.
  if (contains(type, "tank") || contains(type, "naval")) _AccelerometerCalibrate();
}

void Panel::OnValueChange_Eject() {
  // Each call with the slider past a tenth of its travel sends the message, so one pull may send
  // it more than once.
  if (sldEjectL->value > kEjectTravel) tell(goEject, "EjectNow");
}

void Panel::EnableTapJettison(bool shown) { show(buttonJettison, shown); }
void Panel::EnableTapWeapon(bool shown) { show(buttonWeapon, shown); }
void Panel::EnableTapCannon(bool shown) { show(buttonCannon, shown); }
void Panel::EnableEject(bool shown) { show(sldEjectL, shown); }

void Panel::setThrottle(float throttle) {
  logInfo(
      "************************************************* AUTO SET THROTTLE  "
      "******************************************* {}",
      throttle);
  // Goes through the slider because onFrame copies the slider into throttleControl, and a value
  // written there directly would be lost in the next frame.
  sldThrottle->get<UISliderLock>()->SetSliderValue(throttle);
}

void Panel::initCommon(bool onGround) {
  TextStallController::show = false;
  show(btnViewScope, false);
  show(panel_Vehicle, onGround);
  show(panel_Airplane, !onGround);
  show(infoPanelHealth, !playingRealistic());
  // Each change of mode takes the way the device is held at that moment as the new rest position.
  AccelerometerCalibrate();
}

// Serves the pilot and the gunner. Jettison, flaps, gear and hook start hidden for both, while the
// weapon and cannon buttons are left as they are.
void Panel::initSeat(bool flying) {
  initCommon(false);
  show(buttonView, flying);
  EnableTapJettison(false);
  EnableTapFlaps(false);
  EnableTapLandingGear(false);
  EnableTapHook(false);
  EnableEject(flying);
  show(sldRudder, flying);
  show(sldThrottle, flying);
  const GameDiffMode difficulty = GlobalGamePlayInterface::gameDiffMode;
  for (const Ref<Object> readout : {infoPanelALT, infoPanelSPEED, infoPanelTHR}) {
    // A pilot in Hard sees height, speed, throttle and fuel; in Realistic none of the four; in any
    // other mode all but fuel. A gunner sees none.
    show(readout, flying && difficulty != GameDiffMode::Realistic);
  }
  show(infoPanelFuel, flying && difficulty == GameDiffMode::Hard);
}

void Panel::InitAircraftControlMode() { initSeat(true); }

void Panel::InitGunnerControlMode() {
  initSeat(false);
  // Done for the gunner only; the aircraft mode leaves the autopilot button as it finds it.
  EnableTapAuto(false);
}

void Panel::InitVehicleMode() {
  initCommon(true);
  show(buttonView, false);
  show(infoPanelALT, false);
  // Speed shows at every difficulty here, unlike in an aircraft.
  show(infoPanelSPEED, true);
  show(infoPanelFuel, false);
}

// Calibrates with a notice to the player, if there is a text manager to show it; the call below
// does the work in silence.
void Panel::AccelerometerCalibrate() {
  if (statsTextManager) statsTextManager->AddText("Control Calibrated!");
  _AccelerometerCalibrate();
}

}  // namespace skyrend
