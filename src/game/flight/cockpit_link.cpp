#include "game/flight/cockpit_link.h"

#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/hud/stat_text_manager.h"

namespace skyrend {

void CockpitLink::connect() {
  panel = AdvancedTouchControlController::find();
  statusLine = Scene::first<StatTextManager>(Search::All);
}

void CockpitLink::say(const std::string& notice) const {
  if (statusLine) statusLine->AddText(notice);
}

bool belongsToPlayer(const Component& system) {
  const auto isPlayer = [](Ref<Object> object) { return object && object->tag() == "Player"; };
  const Ref<Object> parent = system.object().parent();
  return parent && (isPlayer(parent) || isPlayer(parent->parent()));
}

}  // namespace skyrend
