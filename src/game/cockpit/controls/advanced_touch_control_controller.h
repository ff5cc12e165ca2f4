#pragma once

#include "engine/core.h"

namespace skyrend {

class Button;
class CameraManager;
class JoystickController;
class Slider;
class StatTextManager;
class Text;

/// The flight-control panel. It turns tilt, the sliders and the joystick into the shared control
/// values, and its buttons into messages to whichever part of the vehicle has registered for them.
class AdvancedTouchControlController final : public Component {
 public:
  static inline Vec2 vehicle_joyStick;        ///< each axis -1 to 1
  static inline float aileronControl = 0;     ///< -1 to 1, positive rolls right
  static inline float elevatorControl = 0;    ///< -1 to 1, positive pushes the nose down
  static inline float rudderControl = 0;      ///< smoothed; positive yaws right
  static inline float throttleControl = 0;    ///< 0 to 1
  static inline float elevatorCalibrate = 0;  ///< g, the reading that means no pitch
  static inline bool useAccleroZ = false;     ///< the device is held upright

  /// The scene's panel, also while it is hidden, as it is until a control mode shows it.
  static Ref<AdvancedTouchControlController> find();

  // Registered by the parts of the player's vehicle.
  Ref<Object> goHook, goLandingGear, goAutoPilot, goFlaps, goWeapon, goEject;
  Ref<Component> teleScopeController;

  Ref<Slider> sldThrottle, sldRudder, sldEjectL;
  Ref<Button> btnViewScope, buttonHook, buttonGear, buttonAuto, buttonJettison, buttonWeapon;
  Ref<Button> buttonView, buttonCalibrate, buttonCannon;
  Ref<Text> textTHRPercent;
  // Written by the gauges, the weapons and the aircraft's systems.
  Ref<Text> textHealthPercent, textFuelPercent, textSPEED, textSPEEDUnit, textALT, textALTUnit;
  Ref<Text> textWEAPON, textFLAPS;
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
  void EnableTapFlaps(bool shown);
  void EnableTapLandingGear(bool shown);
  void EnableTapHook(bool shown);
  void EnableTapAuto(bool shown);
  void EnableTapWeapon(bool shown);
  void EnableTapCannon(bool shown);
  void EnableEject(bool shown);
  /// Moves the throttle lever from code, 0 to 1.
  void setThrottle(float throttle);

  void InitAircraftControlMode();
  void InitGunnerControlMode();
  void InitVehicleMode();

  /// Takes the way the device is held as level flight, and says so.
  void AccelerometerCalibrate();
  /// The same, silently.
  static void _AccelerometerCalibrate();

 private:
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void initCommon(bool onGround);
  void initSeat(bool flying);
};

}  // namespace skyrend
