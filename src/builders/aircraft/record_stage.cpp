#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void recordStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
