/*
 * Derives the air from altitude alone: temperature falls in a straight line, pressure follows from
 * temperature by a power law, and density from both by the gas law.
 */
#include "game/core/vehicle/air.h"

#include <algorithm>
#include <cmath>

namespace skyrend {

Air Air::at(float altitude) {
  constexpr float kSeaTemperature = 288.15f;  // K
  constexpr float kSeaPressure = 101325;      // Pa
  constexpr float kLapseRate = 0.0065f;       // K/m
  constexpr float kHighest = 44000;           // m; the temperature would soon pass absolute zero
  constexpr float kGasConstantInverse = 0.00348f;
  constexpr float kPascalsToInHg = 0.000295f;

  // Only the top is bounded: at 44,000 m the result is 288.15 - 286 = 2.15 K, which keeps the
  // power and the division below finite.
  const float temperature = kSeaTemperature - kLapseRate * std::min(altitude, kHighest);
  const float pressure = kSeaPressure * std::pow(temperature / kSeaTemperature, 5.25f);
  return {temperature, pressure, pressure * kGasConstantInverse / temperature,
          pressure * kPascalsToInHg};
}

}  // namespace skyrend
