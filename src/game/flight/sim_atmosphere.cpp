#include "game/flight/sim_atmosphere.h"

#include "engine/core.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimAtmosphere, FIELDS(aircraft, altitude, temperature, pressure, density, pressure_inHg),
          ORDER(SimAircraft::kOrder - 1));

Air Air::at(float altitude) {
  constexpr float kSeaTemperature = 288.15f;  // K
  constexpr float kSeaPressure = 101325;      // Pa
  constexpr float kLapseRate = 0.0065f;       // K/m
  constexpr float kHighest = 44000;           // m; the temperature would soon pass absolute zero
  constexpr float kGasConstantInverse = 0.00348f;
  constexpr float kPascalsToInHg = 0.000295f;

  const float temperature = kSeaTemperature - kLapseRate * std::min(altitude, kHighest);
  const float pressure = kSeaPressure * std::pow(temperature / kSeaTemperature, 5.25f);
  return {temperature, pressure, pressure * kGasConstantInverse / temperature,
          pressure * kPascalsToInHg};
}

void SimAtmosphere::onFrame() {
  altitude = aircraft->altitude;
  const Air air = Air::at(altitude);
  temperature = air.temperature;
  pressure = air.pressure;
  density = air.density;
  pressure_inHg = air.pressure_inHg;
}

}  // namespace skyrend
