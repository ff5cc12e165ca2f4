#include "builders/vehicle_role.h"

#include "builders/network_proxy.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {

void defineVehicleTemplates(const std::string& code,
                            const std::function<void(VehicleRole, Object& root)>& build) {
  // Some rows of the catalogue share another's template: the first sheet to name it builds it.
  const auto define = [&build](const std::string& path, VehicleRole role) {
    if (Library<Object>::has(path)) return;
    Template::define(path, [build, role](Object& root) { build(role, root); });
  };
  const VehicleTemplates names = VehicleSheets::templates(code);
  define(names.playerPath(), VehicleRole::Player);
  define(names.observerPath(), VehicleRole::Observer);
  if (!names.ai.empty()) {
    define(aiActorPath(names.ai), VehicleRole::Ai);
    defineAiProxy(names.ai);
  }
  if (!names.display.empty()) define(names.displayPath(), VehicleRole::Display);
}

}  // namespace skyrend
