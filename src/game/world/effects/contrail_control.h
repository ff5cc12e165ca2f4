#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimTurbineEngine;

/// The contrail behind one engine.
class ContrailControl final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<SimTurbineEngine> turbineEngine;
  bool isPropEngine = false;
};

}  // namespace skyrend
