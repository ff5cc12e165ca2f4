/*
 * Defines the templates of every aircraft code, each built by running the same stages in turn over
 * one AircraftBuild.
 */
#include "builders/aircraft/aircraft_build.h"

namespace skyrend {
namespace {

// aiStage comes last because it looks up the autopilot, body and weapon drops through the root.
constexpr std::array kStages{modelStage,   flightStage, controlsStage, cockpitStage,
                             combatStage,  sightsStage, cabinStage,    soundStage,
                             networkStage, recordStage, aiStage};

void buildAircraft(const AircraftSheet& sheet, VehicleRole role, Object& root) {
  AircraftBuild build{sheet, role, root, Airframe(sheet)};
  for (const auto stage : kStages) stage(build);
}

}  // namespace

RESOURCES(aircraft) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    // The code is captured by value, so the builder does not depend on the loop's variable.
    defineVehicleTemplates(code, [code](VehicleRole role, Object& root) {
      buildAircraft(AircraftSheet::of(code), role, root);
    });
  }
}

}  // namespace skyrend
