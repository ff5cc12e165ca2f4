#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/name.h"
#include "engine/math/math.h"

namespace skyrend {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse while its left button is down. Pixels, from the bottom left.
struct Touch {
  int id = 0;  ///< the lowest that was free when it began; the mouse is 0
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  ///< since the last frame

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  Up,
  Down,
  Left,
  Right,
};

/// The player's hands as they are in this frame. Keys go by the names on a US keyboard, whatever
/// the layout: "W", "1", "Space", "Escape", "Return", "Backspace", "Left", "Left Shift", "F1", and
/// "Mouse Right" and "Mouse Middle".
class Input {
 public:
  /// A touch is listed from the frame in which it begins to the one in which it is lifted.
  static const std::vector<Touch>& touches();
  /// Empty until the mouse has moved.
  static std::optional<Vec2> mousePosition();
  static Vec2 mouseDelta();
  static float wheel();  ///< notches in this frame, positive away from the player

  static bool isKey(std::string_view name);
  static bool held(Name key);
  static bool pressed(Name key);  ///< in this frame
  static bool released(Name key);
  /// As `pressed`, and again with the keyboard's repeat.
  static bool repeated(Name key);
  static const std::string& typedText();  ///< in this frame

  /// In g; (0, 0, -1) lying flat.
  static Vec3 acceleration();
  /// The same without the tilt that keys or a stick add to it.
  static Vec3 deviceAcceleration();
  /// A named axis, -1 to 1; 0 unless something feeds it.
  static float axis(Name name);

  static bool padConnected();
  /// Sticks -1 to 1, right and up positive; triggers 0 to 1.
  static float padAxis(PadAxis axis);
  static bool padHeld(PadButton button);
  static bool padPressed(PadButton button);
};

/// Where input comes in: from the window, the driver or the desktop controls. Events show in the
/// next frame, and a press and its release never in the same one. Analogue values show at once.
class InputFeed {
 public:
  /// `finger` is any number that tells the fingers apart.
  static void touch(long finger, TouchPhase phase, Vec2 position);
  static void mouseMove(Vec2 position);
  static void mouseButton(bool down);
  static void wheel(float notches);
  static void key(Name key, bool down);
  static void text(std::string_view text);
  /// Lets go of every key and cancels every touch, as when the window loses the focus.
  static void releaseAll();

  static void setAcceleration(Vec3 acceleration);
  /// The acceleration of a device that is tilted to give that roll and pitch input, -1 to 1.
  static void setTilt(float roll, float pitch);
  /// The same on top of the device's own tilt, for keys and sticks that stand in for it.
  static void setAddedTilt(float roll, float pitch);
  static void setAxis(Name name, float value);
  static void padConnected(bool connected);
  static void padAxis(PadAxis axis, float value);
  static void padButton(PadButton button, bool down);
};

}  // namespace skyrend
