#pragma once

#include "engine/core.h"

namespace skyrend {

class SimRadar;

/// The range to the radar's nearest contact, for gunsights, the lead computer and flak fuses.
class SimRangeDisplay final : public Component {
 public:
  Ref<SimRadar> radar;
  Ref<Object> flak_guns;  ///< gets "SetTimer" after each scan
  float radarRange = 0;   ///< m; 0 before the first scan
  float distance = 0;     ///< m; the radar's range when there is no contact
  Ref<Object> tLockedTarget;

  void RadarUpdate();
};

/// The same range on a dial.
class SimRangeDisplayRotate final : public Component {
 public:
  Ref<SimRadar> radar;
  Ref<Object> tRotateDisc;
  float maxAngle = 90;    ///< degrees
  float maxRange = 1000;  ///< m
  bool isReverse = false;
  float distance = 0;  ///< m
  float angle = 0;     ///< degrees, smoothed

  void RadarUpdate();

 private:
  void onFrame() override;
};

}  // namespace skyrend
