#pragma once

// The simulation is in SI units with angles in degrees; multiply by these to leave or enter them.

namespace skyrend {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kGravity = 9.81f;  ///< m/s²

inline constexpr float kKmhToMps = 0.277778f;
inline constexpr float kMpsToKmh = 3.6f;
inline constexpr float kMpsToKnots = 1.9438444f;
inline constexpr float kMpsToFeetPerMinute = 196.85039f;
inline constexpr float kMetresToFeet = 3.28084f;
inline constexpr float kMetresToNauticalMiles = 0.000539957f;
inline constexpr float kPoundsToKg = 0.453592f;

}  // namespace skyrend
