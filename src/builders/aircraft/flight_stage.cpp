#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void flightStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
