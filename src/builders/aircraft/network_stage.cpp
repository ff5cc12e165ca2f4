#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void networkStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
