#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraft;

/// Keeps a radar's antenna level against the aircraft's bank.
class RadarGyrosStablizer final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  float radarMaxBank = 90;  ///< degrees
  float FixPitchAngle = 0;  ///< degrees
  bool isRadarBankReverse = false;

 private:
  void onFrame() override;
};

}  // namespace skyrend
