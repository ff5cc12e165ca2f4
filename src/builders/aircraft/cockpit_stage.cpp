#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void cockpitStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
