#pragma once

namespace skyrend {

/// The standard atmosphere at one height.
struct Air {
  static Air at(float altitude);

  float temperature;    ///< K
  float pressure;       ///< Pa
  float density;        ///< kg/m³
  float pressure_inHg;  ///< inches of mercury
};

}  // namespace skyrend
