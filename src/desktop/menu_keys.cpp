/*
 * Once a frame, has one virtual finger for each menu action follow that action's keys.
 */
#include "desktop/menu_keys.h"

namespace skyrend {

COMPONENT(MenuKeys);

void MenuKeys::onFrame() {
  const std::vector<KeyMap::Action>& actions = KeyMap::get().menuButtons;
  fingers_.resize(actions.size());
  for (std::size_t i = 0; i < actions.size(); ++i) fingers_[i].follow(actions[i]);
}

}  // namespace skyrend
