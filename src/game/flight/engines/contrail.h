#pragma once

#include "engine/scene/object.h"

namespace skyrend {

class SimAircraft;
class SimTurbineEngine;

enum class Exhaust { Propeller, Jet };

/// Hangs the contrail effect on an engine's outlet, unless graphics are simplified.
void attachContrail(Object& outlet, Exhaust exhaust, Ref<SimAircraft> aircraft,
                    Ref<SimTurbineEngine> engine);

}  // namespace skyrend
