#pragma once

#include "desktop/key_ramp.h"
#include "engine/input/input.h"

namespace skyrend {

/// The bindings of content/keys.yaml, which explains them.
struct KeyMap {
  using Keys = std::vector<Name>;

  struct Axis {
    std::string label;
    std::string control;  ///< the slider that it moves
    Keys negative, positive;
    std::optional<PadAxis> pad;
    std::optional<std::array<PadButton, 2>> padButtons;  ///< negative, positive
    KeyRamp ramp;
    std::optional<KeyRamp> gunRamp;  ///< in its place while the keys swing a gunner's seat
    RECORD(label, control, negative, positive, pad, padButtons, ramp, gunRamp);
  };
  struct Axes {
    Axis pitch, roll, rudder, throttle, brake, eject, drive, steer, lookPitch, lookYaw;
    RECORD(pitch, roll, rudder, throttle, brake, eject, drive, steer, lookPitch, lookYaw);
  };
  struct Action {
    std::string label;
    Keys keys;
    std::optional<PadButton> pad;
    std::vector<std::string> controls;  ///< names of objects
    RECORD(label, keys, pad, controls);
  };
  struct PadButtons {
    PadButton weapon{}, flaps{}, gear{}, view{};
    RECORD(weapon, flaps, gear, view);
  };
  struct Line {
    std::string label, keys;
    RECORD(label, keys);
  };

  /// Read once and kept. Throws ContentError, also for a key that no keyboard has.
  static const KeyMap& get();

  /// As written on a control.
  std::string caption(const Keys& keys) const;
  std::string caption(const Axis& axis, bool positiveFirst) const;
  /// For the list of keys.
  std::vector<Line> lines() const;

  Axes axes;
  float throttleRate = 1;  ///< 1/s
  float lookRate = 1;      ///< degrees a frame
  Name mouseStick;
  float mouseReach = 1;  ///< of the screen's height
  std::vector<Action> buttons, menuButtons;
  PadButtons padButtons;
  std::vector<Line> notes;
  std::map<std::string, std::string> shortNames;

  RECORD(axes, throttleRate, lookRate, mouseStick, mouseReach, buttons, menuButtons, padButtons,
         notes, shortNames);
};

}  // namespace skyrend
