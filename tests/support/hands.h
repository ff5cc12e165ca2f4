#pragma once

#include "engine/core.h"

namespace skyrend {

class Slider;

/// Where a pilot wants the controls: -1 to 1, and the throttle 0 to 1.
struct Stick {
  float aileron = 0, elevator = 0, rudder = 0, throttle = 0;
};

/// How a pilot's wishes reach the aircraft. All but Direct need the battle's panel, and work it
/// through nothing but input events.
class Hands {
 public:
  enum class Kind {
    Direct,  ///< overwrite the panel's control values
    Keys,    ///< press and release the keys of the key map
    Touch,   ///< tilt the device, and keep fingers on the sliders
  };

  explicit Hands(Kind kind = Kind::Direct) : kind_(kind) {}

  /// Call in every physics step.
  void move(const Stick& wanted);
  /// Holds or lets go of an on-screen button, such as "Fire Button", by its key or by a finger.
  void hold(const std::string& button, bool down);
  void tap(const std::string& button);
  /// Takes them off everything.
  void letGo();

 private:
  /// Two keys, tapped so that the axis stays near what is wanted.
  struct KeyPair {
    Name held;
    float owed = 0;  ///< what it has fallen short by lately

    void press(Name key);
    void follow(float wanted, float actual, Name negative, Name positive);
  };

  /// A finger that slides along a slider.
  struct Thumb {
    long finger;
    std::optional<Vec2> position = {};

    void follow(float wanted, const Slider& slider);
    void lift();
  };

  void moveKeys(const Stick& wanted);
  void moveDevice(const Stick& wanted);

  Kind kind_;
  KeyPair roll_, pitch_, rudder_, throttle_;
  Thumb throttleThumb_{101}, rudderThumb_{102};
};

}  // namespace skyrend
