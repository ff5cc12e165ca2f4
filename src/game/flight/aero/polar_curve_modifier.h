#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;

/// Shifts the coefficients of all an aircraft's surfaces by its airspeed.
class PolarCurveModifier final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  std::vector<float> cl_offsets;  ///< one for each 10 km/h; 0 beyond the last
  std::vector<float> cd_offsets;

 private:
  void onFrame() override;
};

}  // namespace skyrend
