#pragma once

// What follows the time of day, or the time since the flight began.

#include "engine/core.h"

namespace skyrend {

class Light;
class Material;
class SimLandingGear;
class GearState;
class TextMesh;

class CLOCK final : public Component {
 public:
  Ref<Object> tHourNeedle, tMinNeedle;  ///< each optional
  float clockType = 12;                 ///< hours to a turn
  std::string RotateAxis = "Z";
  bool isReverse = false;
  float angle_hour = 0, angle_min = 0;  ///< degrees

 private:
  void onStart() override;
  void onFrame() override;

  Vec3 org_hour, org_min;
};

class Chronometer final : public Component {
 public:
  Ref<TextMesh> textLCD;
  int maximumTimeInSecond = 14400;
  float updatePeriod = 1;  ///< s
  int time = 0;            ///< s

 private:
  void onStart() override { repeat("SlowUpdate", 0, updatePeriod); }
  void SlowUpdate();
};

/// Lights the cockpit in the dark hours, and the taxi light too while the gear is down.
class CockpitLightController final : public Component {
 public:
  Ref<Light> cockpitLight;
  Ref<Light> taxLight;  ///< optional
  Ref<SimLandingGear> simLandingGear;
  Ref<GearState> stateObseverController;  ///< tells the gear of an observer copy
  std::shared_ptr<Material> panelMaterial;

 private:
  void onStart() override;
  void SlowUpdate();
  bool gearIsDown() const;
};

}  // namespace skyrend
