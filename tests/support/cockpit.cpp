/*
 * Registers the log's messages and opens the battle's view: both settings are loaded before the
 * template is instantiated, its children become roots, and one frame has run on return.
 */
#include "support/cockpit.h"

#include "game/core/settings/global_graphics.h"
#include "game/core/settings/global_input.h"

namespace skyrend {

COMPONENT(TouchLog, MESSAGES(TouchTap, TouchHold, TouchRelease, EjectNow));

TouchLog& TouchLog::make(const std::string& name) { return Scene::create(name).add<TouchLog>(); }

void openBattleView() {
  GlobalGraphics::_LoadSettings();
  GlobalInput::_LoadSettings();
  Object& view = Template::get("rigs/BattleView").instantiate();
  for (Object* root : view.children()) root->setParent(nullptr);
  Scene::runFrame();
}

}  // namespace skyrend
