#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class SimAircraft;

/// A winch that tows a glider up until the cable is steep, the glider high, or the pilot lets go.
class SimWinchLaunch final : public Component {
 public:
  Ref<Body> glider;  ///< both are forgotten at the release
  Ref<Object> winchHook;
  float powerFactor = 0.4f;  ///< N
  float maxAltitude = 1000;  ///< m above the winch
  bool release = true;       ///< it is not pulling

 private:
  void onStart() override;
  void onStep() override;

  Routine StartLauncher();
  void ReleaseHook();
  void GameRestart();
  void TouchTap(const std::string& source);

  Ref<Object> FlightEnvironment;
};

/// A total-energy variometer with its tone, which beeps faster the stronger the lift.
class SimVario final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<Object> indicator;
  std::string RotateAxis = "Y";
  float maxAngle = 120;  ///< degrees at full scale
  float minAngle = 0;    ///< the needle's offset, in full scales
  bool isReverse = false;
  float maxSpeed = 5.14444f;  ///< m/s at full scale
  float varioTE_comp = 3;     ///< s; how much of a gain in speed counts as climb
  float varioSmooth = 2;      ///< per second
  float varioPitchOffset = 1.3f;
  float varioPitchSense = 0.2f;
  float varioFreqSense = 0.05f;
  float varioMaxVolume = 0.75f;
  float varioMinLift = 0;   ///< m/s from which it beeps
  float varioMinSink = -1;  ///< m/s below which it drones
  float varioValue = 0;     ///< m/s

 private:
  void onStart() override;
  void onStep() override;
  void sound();
  void turnNeedle();

  float prevAlt = 0;
  float prevSpd = 0;
  float counter = 0;  ///< steps since the tone last switched
};

/// Puts clouds on top of a thermal's column. The column itself lifts nothing.
class SimThermal final : public Component {
 public:
  std::vector<Template> clouds;
  int cloudRenderMax = 1;

 private:
  void onStart() override;
};

}  // namespace skyrend
