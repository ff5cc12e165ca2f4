/*
 * Looks up the air at the aircraft's altitude each frame and stores the figures in its fields,
 * ordered one place ahead of SimAircraft.
 */
#include "game/flight/sim_atmosphere.h"

#include "engine/core.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimAtmosphere, FIELDS(aircraft, altitude, temperature, pressure, density, pressure_inHg),
          ORDER(SimAircraft::kOrder - 1));

void SimAtmosphere::onFrame() {
  altitude = aircraft->altitude;
  const Air air = Air::at(altitude);
  temperature = air.temperature;
  pressure = air.pressure;
  density = air.density;
  pressure_inHg = air.pressure_inHg;
}

}  // namespace skyrend
