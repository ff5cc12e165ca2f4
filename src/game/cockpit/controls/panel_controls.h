#pragma once

// The pointer-driven parts of the flight-control panel.

#include "engine/core.h"
#include "engine/ui/pointer.h"

namespace skyrend {

class Slider;

/// The knob of the ground vehicles' on-screen stick.
class JoystickController final : public Component, public PointerListener {
 public:
  float MovementRange = 100;  ///< pixels each way, on a screen 1024 wide
  Vec2 output;                ///< each axis -1 to 1

  /// Moves the knob to that output; zero lets it go.
  void deflect(Vec2 wanted);

 private:
  void onEnable() override { deflect({}); }
  void onPointerDrag(const Pointer& pointer) override;
  void onPointerRelease(const Pointer&) override { deflect({}); }
  float reach() const;
};

/// Holds a slider where it is unless the player touches it or code sets it.
class UISliderLock final : public Component, public PointerListener {
 public:
  Ref<Slider> targetSlider;
  float sliderValue = 0;
  bool isLocked = true;

  void SetSliderValue(float value);

 private:
  void onCreate() override;
  void onFrame() override;
  void onPointerPress(const Pointer&) override { isLocked = false; }
  void onPointerRelease(const Pointer&) override;
};

/// Makes a slider spring back when it is let go.
class UISliderAutoReturn final : public Component, public PointerListener {
 public:
  Ref<Slider> targetSlider;
  float returnValue = 1;
  bool isLocked = true;

  void onPointerPress(const Pointer&) override { isLocked = false; }
  void onPointerRelease(const Pointer&) override { isLocked = true; }

 private:
  void onEnable() override { springBack(); }
  void onDisable() override { springBack(); }
  void onFrame() override;
  void springBack();
};

/// Tells camera controls whether a pointer is over an area of the UI, and how many fingers press
/// it.
class UITestPointerOver final : public Component, public PointerListener {
 public:
  bool isOver = false;
  int activeTouchIndex = 0;   ///< the id of the last finger that pressed and is still down
  int fingerCount = 0;        ///< at most 2
  Ref<Object> eventReceiver;  ///< gets "Pt_Down" and "Pt_Up" with the pointer's id

  /// The ids of the fingers that press it, the oldest first.
  const std::vector<int>& fingers() const { return fingers_; }

 private:
  void onPointerEnter(const Pointer&) override { isOver = true; }
  void onPointerExit(const Pointer&) override { isOver = false; }
  void onPointerPress(const Pointer& pointer) override;
  void onPointerRelease(const Pointer& pointer) override;
  void report(Name message, int id);

  std::vector<int> fingers_;
};

}  // namespace skyrend
