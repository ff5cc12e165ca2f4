#pragma once

#include "engine/core.h"
#include "game/core/controls/cockpit_panel.h"

namespace skyrend {

class Button;
class CameraManager;
class JoystickController;
class Slider;
class StatTextManager;
class Text;

/// The flight-control panel. It turns tilt, the sliders and the joystick into the shared control
/// values, and its buttons into messages to whichever part of the vehicle has registered for them.
class AdvancedTouchControlController final : public CockpitPanel {
 public:
  /// The scene's panel, also while it is hidden, as it is until a control mode shows it.
  static Ref<AdvancedTouchControlController> find();

  Ref<Component> teleScopeController;

  Ref<Slider> sldThrottle, sldRudder, sldEjectL;
  Ref<Button> btnViewScope, buttonJettison, buttonWeapon;
  Ref<Button> buttonView, buttonCalibrate, buttonCannon;
  Ref<Text> textTHRPercent;
  // Written by the gauges, the weapons and the aircraft's systems.
  Ref<Text> textHealthPercent, textALT, textALTUnit, textWEAPON;
  Ref<Object> rawASIDisplay;
  Ref<Object> infoPanelFuel, infoPanelSPEED, infoPanelALT, infoPanelTHR, infoPanelHealth;
  Ref<Object> panel_Airplane, panel_Vehicle;
  Ref<CameraManager> cameraManager;
  Ref<JoystickController> vehicle_joystickController;
  Ref<StatTextManager> statsTextManager;

  void TapHook();
  void TapLandingGear();
  void TapAutoPilot();
  void TapFlapUp();
  void TapFlapDn();
  void TapJettison();
  void TapWeapon();
  void TapFire();
  void TapFireRelease();
  void TapFireCannon();
  void TapFireCannonRelease();
  void TapView();
  void TapZoomPan();
  void TapViewScope();
  void TapCalibrate();
  void OnValueChange_Eject();

  void EnableTapJettison(bool shown);
  void EnableTapWeapon(bool shown);
  void EnableTapCannon(bool shown);
  void EnableEject(bool shown);
  void setThrottle(float throttle) override;

  void InitAircraftControlMode();
  void InitGunnerControlMode();
  void InitVehicleMode();

  /// Takes the way the device is held as level flight, and says so.
  void AccelerometerCalibrate();

 private:
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void initCommon(bool onGround);
  void initSeat(bool flying);
};

}  // namespace skyrend
