#include "builders/ground/ground_build.h"

#include "builders/network_proxy.h"

namespace skyrend {
namespace {

void buildVehicle(const GroundSheet& sheet, VehicleRole role, Object& root) {
  GroundBuild build{sheet, role, root};
  modelStage(build);
  if (build.isDisplay()) return;
  driveStage(build);
  addStateSync(root, role);
}

}  // namespace

RESOURCES(groundVehicles) {
  for (const std::string& code : VehicleSheets::codes("ground")) {
    defineVehicleTemplates(code, [code](VehicleRole role, Object& root) {
      buildVehicle(GroundSheet::of(code), role, root);
    });
    const Node sheet = VehicleSheets::read(code);
    defineNetworkProxy(code, sheet["topSpeed"] ? AircraftType::tank : AircraftType::aa);
  }
}

}  // namespace skyrend
