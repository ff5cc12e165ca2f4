#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class Slider;
class Toggle;

/// The graphics settings, and as a component the panel that edits them.
class GlobalGraphics final : public Component {
 public:
  static constexpr float kUsualVisibility = 0.75f;

  static inline float visibility = 0.5f;   ///< scales every distance below
  static inline float fieldOfView = 0.5f;  ///< hundreds of degrees
  static inline int realtimeShadow = 1;    ///< 0 or 1
  static inline int isRenderCloud = 0;     ///< 0 or 1
  static inline int qualityLevel = 0;
  static inline int simplifyGraphic = 0;  ///< 1: effects and scenery skip their extra work
  static inline bool isLowMemoryDevice = false;

  // In metres: how far each layer of scenery is drawn, and each level of terrain detail.
  static inline float BackgroundMaxDistance = 15000;
  static inline float FarMaxDistance = 7500;
  static inline float MiddleMaxDistance = 4000;
  static inline float CloseMaxDistance = 1000;
  static inline float VeryCloseMaxDistance = 500;
  static inline float SuperCloseMaxDistance = 265;
  static inline float TerrainLOD0MaxDistance = 10000;
  static inline float TerrainLOD1MaxDistance = 20000;
  static inline float TerrainLOD2MaxDistance = 60000;
  static inline float TerrainLOD3MaxDistance = 80000;

  /// Reads the stored settings, or takes the defaults, and puts them in force.
  static void _LoadSettings();
  static void _LoadDefault();
  /// Simplified graphics are on, or the device is short of memory.
  static bool isFrugal() { return simplifyGraphic != 0 || isLowMemoryDevice; }

  Ref<Slider> visibilitySlider, fovSlider, qualitySlider;
  Ref<Toggle> realtimeShadowToggle, volumetricCloudToggle, simplifyGraphicsToggle;

  void LoadSettings();
  void SaveSettings();
  /// Shows the defaults; only saving stores them.
  void LoadDefault();
  /// In a battle, says that the option just changed must wait for the next one.
  void DisplayRequireToQuitGamePlay();

 private:
  void onStart() override;
  void SetValue();
  void SetSliderToggleValue();
};

}  // namespace skyrend
