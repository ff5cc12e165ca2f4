#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void soundStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
