#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

void combatStage(AircraftBuild& /*build*/) {}

}  // namespace skyrend
