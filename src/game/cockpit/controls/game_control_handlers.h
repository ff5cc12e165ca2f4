/*
 * Declares the layout twice over: one handler that serves all the controls through a shared set of
 * references, and small handlers that each serve a single control. They share no state, so a
 * control wired to both kinds would be handled by each independently.
 */
#pragma once

// A second, plainer layout of the flight controls. Its handlers centre the sliders and show the
// throttle; its buttons only write to the log.

#include "engine/core.h"

namespace skyrend {

class Button;
class Slider;
class Text;

// Holds references and has no behaviour; GameControlHandler reads and sets the widgets through it.
class GameControlUI final : public Component {
 public:
  Ref<Button> viewButton, autoButton, leftFireButton, rightFireButton, caliberateButton;
  Ref<Button> weaponButton;
  Ref<Text> throttleText, healthText, fuelText;
  Ref<Slider> throttleSlider, ruddleSlider, leftEjectSlider, rightEjectSlider;
};

// Needs controlUI assigned before its first frame, because onFrame goes straight through it to the
// throttle.
class GameControlHandler final : public Component {
 public:
  Ref<GameControlUI> controlUI;

  void RuddleDefault();
  void BeginSliderRuddle();
  void EjectDefault();
  void LeftFireClicked() { logInfo("LeftFireClicked"); }
  void RightFireClicked() { logInfo("RightFireClicked"); }
  void WeaponClicked() { logInfo("WeaponClicked"); }
  void CaliberateClicked() { logInfo("CaliberateClicked"); }
  void ViewClicked() { logInfo("ViewClicked"); }
  void AutoClicked() { logInfo("AutoClicked"); }

 private:
  void onFrame() override;
};

// Does for its own slider and label what GameControlHandler does for those in GameControlUI, and
// needs both assigned.
class ThrottleUI_Handler final : public Component {
 public:
  Ref<Slider> throttleSlider;
  Ref<Text> throttlePercentageText;

 private:
  void onFrame() override;
};

class RudderUI_Handler final : public Component {
 public:
  Ref<Slider> ruddleSlider;

  void RuddleDefault();
  // Takes no argument: it reads the value from the slider itself.
  void RuddleSlideValue();
};

// Resets both sliders together, so both references must be set even if only one was moved.
class EjectUI_Handler final : public Component {
 public:
  Ref<Slider> leftEjectSlider, rightEjectSlider;

  void EjectDefault();
};

class AutoUI_Handler final : public Component {
 public:
  void AutoClicked() { logInfo("AutoClicked"); }
};

class CaliberateUI_Handler final : public Component {
 public:
  void CaliberateClicked() { logInfo("CaliberateClicked"); }
};

class ViewUI_Handler final : public Component {
 public:
  void ViewClicked() { logInfo("ViewClicked"); }
};

// Its log texts contain "Button", which tells them apart from the fire messages of
// GameControlHandler.
class WeaponFireUI_Handler final : public Component {
 public:
  void LeftFireButtonClicked() { logInfo("LeftFireButtonClicked"); }
  void RightFireButtonClicked() { logInfo("RightFireButtonClicked"); }
};

class WeaponUI_Handler final : public Component {
 public:
  void WeaponClicked() { logInfo("WeaponClicked"); }
};

class HealthUI_Handler final : public Component {
 public:
  Ref<Text> healthPercentageText;
};

/// Marks the calibration control of that layout.
class AccelerometerCal final : public Component {};

}  // namespace skyrend
