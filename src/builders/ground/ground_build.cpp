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

/// How many sheets it is laid over; a loop or a missing sheet is reported when it is read.
int ancestors(const std::string& code, int depth = 0) {
  constexpr int kDeepest = 8;
  const std::string path = "vehicles/ground/" + code;
  if (depth == kDeepest || !ContentFiles::has(path)) return depth;
  const Node& parent = ContentFiles::read(path)["parent"];
  return parent ? ancestors(parent.text(), depth + 1) : depth;
}

/// Each sheet after the one it is laid over, so that a template that several rows of the
/// catalogue share is built from the sheet that the others vary.
std::vector<std::string> basesFirst() {
  std::vector<std::string> codes = VehicleSheets::codes("ground");
  std::ranges::stable_sort(codes, {}, [](const std::string& code) { return ancestors(code); });
  return codes;
}

}  // namespace

RESOURCES(groundVehicles) {
  for (const std::string& code : basesFirst()) {
    defineVehicleTemplates(code, [code](VehicleRole role, Object& root) {
      buildVehicle(GroundSheet::of(code), role, root);
    });
    Template::define(GroundSheet::ruinPath(code),
                     [code](Object& root) { buildRuin(GroundSheet::of(code), root); });
    defineNetworkProxy(code, AircraftType::tank);  // all on land move by the same rule
  }
}

}  // namespace skyrend
