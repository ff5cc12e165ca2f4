#pragma once

#include "engine/core.h"

namespace skyrend {

class Button;
class Text;

/// What a vehicle's systems share with the cockpit's flight-control panel: the control values it
/// writes, the slots where the vehicle's parts register for its buttons, and the readouts they
/// write. The panel itself lives with the cockpit.
class CockpitPanel : public Component {
 public:
  static inline Vec2 vehicle_joyStick;        ///< each axis -1 to 1
  static inline float aileronControl = 0;     ///< -1 to 1, positive rolls right
  static inline float elevatorControl = 0;    ///< -1 to 1, positive pushes the nose down
  static inline float rudderControl = 0;      ///< smoothed; positive yaws right
  static inline float throttleControl = 0;    ///< 0 to 1
  static inline float elevatorCalibrate = 0;  ///< g, the reading that means no pitch
  static inline bool useAccleroZ = false;     ///< the device is held upright

  /// The scene's panel, also while it is hidden, as it is until a control mode shows it.
  static Ref<CockpitPanel> find();

  // Registered by the parts of the player's vehicle.
  Ref<Object> goHook, goLandingGear, goAutoPilot, goFlaps, goWeapon, goEject;

  Ref<Button> buttonHook, buttonGear, buttonAuto;
  // Written by the gauges, the weapons and the aircraft's systems.
  Ref<Text> textFuelPercent, textSPEED, textSPEEDUnit, textFLAPS;

  void EnableTapFlaps(bool shown);
  void EnableTapLandingGear(bool shown);
  void EnableTapHook(bool shown);
  void EnableTapAuto(bool shown);
  /// Moves the throttle lever from code, 0 to 1.
  virtual void setThrottle(float throttle) = 0;

  /// Takes the way the device is held as level flight, silently.
  static void _AccelerometerCalibrate();
};

}  // namespace skyrend
