#include "builders/ground/ground_build.h"

#include "builders/network_proxy.h"

namespace skyrend {
namespace {

void buildVehicle(const GroundSheet& sheet, VehicleRole role, Object& root) {
  GroundBuild build{sheet, role, root};
  modelStage(build);
  if (!build.isDisplay()) {
    driveStage(build);
    controlsStage(build);
    combatStage(build);
    addStateSync(root, role);
  }
  recordStage(build);
}

}  // namespace

RESOURCES(groundVehicles) {
  for (const std::string& code : VehicleSheets::codes("ground")) {
    defineVehicleTemplates(code, [code](VehicleRole role, Object& root) {
      buildVehicle(GroundSheet::of(code), role, root);
    });
    Template::define(GroundSheet::ruinPath(code),
                     [code](Object& root) { buildRuin(GroundSheet::of(code), root); });
    defineNetworkProxy(code, AircraftType::tank);  // all on land move by the same rule
  }
}

}  // namespace skyrend
