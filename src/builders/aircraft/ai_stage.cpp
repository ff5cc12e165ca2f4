#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void aiStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
