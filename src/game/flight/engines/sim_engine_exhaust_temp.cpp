/*
 * Moves the gauge's exhaust temperature each frame by two blends, towards tempMax with the square
 * of engine speed and towards zero with the square of airspeed, so that the reading drifts to
 * where heating and cooling balance.
 */
#include "game/flight/engines/sim_engine_exhaust_temp.h"

#include "engine/core.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimEngineExhaustTemp, FIELDS(simAircraft, turbineEngine, tempMax, heatUpFactor,
                                       coolDownFactor, coolerSystemFactor, exhaustTemp));

void SimEngineExhaustTemp::onFrame() {
  if (!simAircraft || !turbineEngine) return;
  const float power = turbineEngine->engineRPM / turbineEngine->engineMaxRPM;
  // At 100 m/s the defaults give 10000 * 0.005 + 0.01 = 50.01 per second; at rest the 0.01 alone
  // remains.
  const float cooling = square(simAircraft->fwdAirspeed) * coolDownFactor + coolerSystemFactor;
  exhaustTemp = blend(exhaustTemp, tempMax, Clock::delta() * heatUpFactor * square(power));
  exhaustTemp = blend(exhaustTemp, 0, Clock::delta() * cooling);
}

}  // namespace skyrend
