#pragma once

#include "builders/aircraft/aircraft_build.h"

namespace skyrend {

class Material;

/// The panel's dials lie this far ahead of the pilot's eye, the top row this far below it.
inline constexpr float kPanelDistance = 0.56f;  ///< m
inline constexpr float kTopRowDrop = 0.152f;    ///< m

/// Puts the sheet's instruments into `interior`, whose origin is the pilot's eye, and the gauges
/// that must work in every view into `instruments`. Returns the material of their faces.
std::shared_ptr<Material> addInstrumentPanel(AircraftBuild& build, Object& interior,
                                             Object& instruments);

/// The panel's plate and coaming, the gunsight, the consoles, the stick and the throttle.
void addFurnishings(AircraftBuild& build, Object& interior);

}  // namespace skyrend
