#include "builders/vehicle_role.h"

#include "builders/network_proxy.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {

void defineVehicleTemplates(const std::string& code,
                            const std::function<void(VehicleRole, Object& root)>& build) {
  // A template that another sheet has already built (a shared AI, say) is built once.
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
