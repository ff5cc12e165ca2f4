#pragma once

#include "engine/core.h"

namespace skyrend {

class AI_Bombardier;
class GNDRadarDisplay;

/// The steering and range bars of an aircraft whose bombs a computer releases.
class SimBombardierComputer final : public Component {
 public:
  Ref<GNDRadarDisplay> gndRadar;
  Ref<AI_Bombardier> ai_bombardier;
  Ref<Object> tTargetMarker;
  Ref<Object> tSteeringBar;
  Ref<Object> tRangeBar;                  ///< shows the bomb's throw
  Ref<Object> tRangeBar2;                 ///< shows the distance to the target
  float steeringBarLimit = 0.0065f;       ///< m
  float steeringBarSenseFactor = 0.001f;  ///< m a degree
  float bearing = 0;                      ///< degrees off the nose

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
};

}  // namespace skyrend
