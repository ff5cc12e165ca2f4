#include "builders/vehicle_role.h"

#include "game/core/vehicle_sheets.h"

namespace skyrend {

void defineVehicleTemplates(const std::string& code,
                            const std::function<void(VehicleRole, Object& root)>& build) {
  const auto define = [&build](const std::string& path, VehicleRole role) {
    Template::define(path, [build, role](Object& root) { build(role, root); });
  };
  const VehicleTemplates names = VehicleSheets::templates(code);
  define(names.playerPath(), VehicleRole::Player);
  define(names.observerPath(), VehicleRole::Observer);
  if (!names.ai.empty()) define(names.ai, VehicleRole::Ai);
  if (!names.display.empty()) define(names.displayPath(), VehicleRole::Display);
}

}  // namespace skyrend
