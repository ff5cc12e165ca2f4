#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void controlsStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
