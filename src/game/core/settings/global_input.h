#pragma once

#include <array>

#include "engine/scene/component.h"

namespace skyrend {

class Slider;
class Toggle;

/// The control settings, and as a component the panel that edits them. Closing the panel saves.
class GlobalInput final : public Component {
 public:
  // Sensitivities. A negative one inverts its axis.
  static inline float inputAilSense = 1;
  static inline float inputEleSense = 1;
  static inline float inputRudSense = 1;
  static inline float inputThrottleSense = 1;
  static inline float inputHeadYawSense = 1;
  static inline float inputHeadPitchSense = 1;
  static inline float inputLookZoomSense = 1;

  // Not stored: set by the vehicle or the battle.
  static inline float accelInputSense = 3;  ///< the gain of tilting
  static inline float heliStabConstant = 1;
  static inline float jetEngineStartTimeFactor = 0.1f;
  static inline float soundInsideDuct = 0.05f;  ///< of the engine's sound, under a closed canopy
  static inline bool isCanopyOpen = true;
  static inline bool easyFlightModel = false;

  static void _LoadSettings();
  static void _LoadDefault();

  Ref<Slider> rollSlider, pitchSlider, yawSlider, lookYawSlider, lookPitchSlider;
  Ref<Toggle> rollToggle, pitchToggle, yawToggle, lookYawToggle, lookPicthToggle;  ///< invert

  void LoadSettings();
  void SaveSettings();
  void LoadDefault();

 private:
  struct Axis {
    float& sensitivity;
    Slider& slider;
    Toggle& invert;
  };

  void onEnable() override { LoadSettings(); }
  void onDisable() override { SaveSettings(); }
  std::array<Axis, 5> axes() const;
  void SetValue();
  void SetSliderToggleValue();
};

}  // namespace skyrend
