#pragma once

#include "engine/scene/component.h"
#include "game/core/vehicle/air.h"

namespace skyrend {

class SimAircraft;

/// The air around one aircraft.
class SimAtmosphere final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  float altitude = 0;       ///< m
  float temperature = 0;    ///< K
  float pressure = 0;       ///< Pa
  float density = 0;        ///< kg/m³
  float pressure_inHg = 0;  ///< inches of mercury

 private:
  void onStart() override { onFrame(); }
  void onFrame() override;
};

}  // namespace skyrend
