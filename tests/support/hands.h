#pragma once

#include <deque>
#include <random>

#include "desktop/key_ramp.h"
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
    /// The keys as a person presses them: each for 0.2 to 1 s, on what was wanted 0.3 s before,
    /// and never again within 0.3 s of letting go.
    Clumsy,
    /// The stick by the mouse, with its right button held, as a person moves it: on what was
    /// wanted 0.3 s before, never faster than a hand, and a little off; the rest as Clumsy.
    Mouse,
  };

  static constexpr float kReaction = 0.3f;                ///< s
  static constexpr float kShortest = 0.2f, kLongest = 1;  ///< s that a key is held
  static constexpr float kTap = 0.25f;                    ///< s that a button is held when tapped
  static constexpr float kLongestTap = 0.4f;              ///< s, with clumsy hands

  explicit Hands(Kind kind = Kind::Direct, std::uint32_t seed = 1);
  Kind kind() const { return kind_; }

  /// Call in every physics step.
  void move(const Stick& wanted);
  /// Holds or lets go of an on-screen button, such as "Fire Button", by its key or by a finger.
  void hold(const std::string& button, bool down);
  /// Presses the button and lets go of it in a later step, as a person does: after a tap's time,
  /// or with clumsy hands after up to the longest tap, as the seed has it. A button acts when it
  /// is let go of, so a test waits a moment longer for what it does.
  void tap(const std::string& button);
  /// Takes them off everything.
  void letGo();
  /// -1 to 1: where the hand reckons it has put the stick's elevator, as the keys' ramp it has
  /// learnt or where it takes the mouse to be has it; never where the stick truly stands.
  float heldElevator();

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

  /// Two keys under a slow finger, and where the hand reckons that they have put the stick: no
  /// screen shows it, so it goes by how long each key was held and the ramp as the hand has learnt
  /// it, a little wrong.
  struct SlowKeys {
    Name held;
    std::int64_t until = 0;       ///< the step at which it lets go, or may press again
    KeyRamp learnt;               ///< the axis's ramp as the hand has come to know it
    float reckoned = 0;           ///< of the travel, as the hand reckons it
    std::int64_t reckonedAt = 0;  ///< the step up to which it has reckoned
    int pushes = 0;               ///< -1, 0 or 1: which of the two keys it holds

    /// Learns the axis's ramp, each time off by a few hundredths.
    void learn(const KeyRamp& ramp, std::mt19937& feel);
    /// -1 to 1: where it reckons the stick is now, as the key map's response shapes it.
    float stick();
    void follow(float wanted, float actual, Name negative, Name positive, std::mt19937& luck);
  };

  /// A button that a tap holds down until the step `until`.
  struct Tap {
    std::string button;
    std::int64_t until = 0;
  };

  /// Lets go of the tapped button once its time is up, or at once if `now`.
  void liftTap(bool now);
  static std::pair<Name, Name> pitchKeys();
  void moveKeys(const Stick& wanted);
  /// What was wanted a reaction time ago, once there is such a thing.
  std::optional<Stick> seenLate(const Stick& wanted);
  void moveSlowly(const Stick& wanted);
  /// The keys under slow fingers, the stick's too if `stick`.
  void pressSlowly(const Stick& late, bool stick);
  /// 0 to 1: the throttle as the HUD's readout shows it, read a little off now and then.
  float readThrottle();
  void moveMouse(const Stick& wanted);
  void moveDevice(const Stick& wanted);

  Kind kind_;
  std::mt19937 luck_;
  std::mt19937 feel_;  ///< how it misjudges the ramps and misreads the throttle
  /// What it has wanted lately, and at which step, oldest first. A caller may move it more than
  /// once a step, as a check run each frame does.
  std::deque<std::pair<std::int64_t, Stick>> seen_;
  std::optional<Tap> tap_;
  KeyPair roll_, pitch_, rudder_, throttle_;
  SlowKeys slowRoll_, slowPitch_, slowRudder_, slowThrottle_;
  Thumb throttleThumb_{101}, rudderThumb_{102};
  std::optional<Vec2> grip_, mouse_;  ///< where the button went down, and where the mouse is
  Vec2 slip_;                         ///< of the travel, how far the hand misplaces it
};

}  // namespace skyrend
