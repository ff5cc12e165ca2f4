#pragma once

// What works the fire-control scope, and what moves on it besides the contacts.

#include "engine/core.h"

namespace skyrend {

class Camera;
class FireRadarDisplay;
class Material;
class RadarGyrosStablizer;
class Renderer;
class SimAircraft;
class SimRadar;
class Text;
class TextMesh;

/// The select and lock buttons on the screen, whose taps go to whoever claimed them last.
struct RadarButtons {
  static void claim(Object& receiver, bool select, bool lock);
  static void release(bool select, bool lock);
};

/// Steps through the scope's ranges, one of which switches the radar off.
class DisplayRange final : public Component {
 public:
  Ref<SimRadar> simRadar;
  Ref<FireRadarDisplay> radarDisplay;
  std::vector<float> Ranges;  ///< m
  std::vector<std::string> displayText;
  int rangeIndex = 0;
  int radarOffIndex = 0;
  float currentRange = 0;  ///< m
  Ref<Camera> camRadar;
  Ref<Renderer> ren_radarScreen;
  std::shared_ptr<Material> mat_radarScreenOn, mat_radarScreenOff;
  bool displaySelectButton = true, displayLockButton = true;

  void TouchTap(const std::string& source);

 private:
  void onStart() override;
  void onDestroy() override;
  void applyRange();

  Ref<TextMesh> rangeDisplay;
};

/// Steps through the radar's modes.
class RadarModeController final : public Component {
 public:
  static constexpr int kScan = 0, kBoreSight = 1, kGround = 2;

  Ref<SimRadar> simRadar;
  Ref<FireRadarDisplay> fireRadar;
  Ref<RadarGyrosStablizer> radarGyro;
  Ref<Object> fireRadarElement, groundRadarElement;
  int mode = kScan;
  float modeLimit = 2;  ///< how many modes it has
  LayerMask layerAir = 0, layerGround = 0;
  Name airObjectTag = "Aircraft", gndObjectTag = "GroundVehicle";
  float airPitchAngle = 0, gndPitchAngle = 15;  ///< degrees down

  void TouchTap(const std::string& source);

 private:
  void onStart() override;
  void onDestroy() override;
  void applyMode();

  Ref<TextMesh> txtRadarMode;
  std::optional<float> save_Global_radarTerrainInterferenceDist;  ///< m; set once it has started
};

/// Presses the lock button over and over.
class AutoLock final : public Component {
 public:
  Ref<FireRadarDisplay> fireRadar;
  float time_period = 0.25f;  ///< s

 private:
  void onStart() override { repeat("SlowUpdate", time_period, time_period); }
  void SlowUpdate();
};

/// Sweeps the scan bar and moves the scope's horizon.
class ScanBarAnimator final : public Component {
 public:
  Ref<DisplayRange> displayRange;
  Ref<FireRadarDisplay> radarDisplay;
  Ref<SimAircraft> aircraft;
  Ref<Object> tScanBar, tHorizon;
  float scanSpeed = 0.02f;  ///< each fiftieth of a second
  float scanLimit = 0.4f;
  float pitchSense = -0.005f;  ///< for each degree
  float verticalOffset = 0;
  bool isHorizonBankReverse = false;
  float scanBarX = 0;
  int scanBarDir = 1;

 private:
  void onStart() override { repeat("SlowUpdate", 0, 0.02f); }
  void SlowUpdate();
};

/// Names the panel's fuel readout.
class FuelUI_Handler final : public Component {
 public:
  Ref<Text> fuelPercentageText;
};

}  // namespace skyrend
