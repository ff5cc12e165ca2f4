/*
 * Switches toggles and keeps a group to a single choice: the toggle that turns on turns its peers
 * off through the same setOn(), so their listeners hear of it too, before its own do.
 */
#include "engine/ui/toggle.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(Toggle, BASE(Control), FIELDS(on, onChange), UNSENT(setOn));
COMPONENT(ToggleGroup, FIELDS(allowNone));

void Toggle::setOn(bool state) {
  if (on == state) return;
  on = state;
  if (const Ref<ToggleGroup> group = getAbove<ToggleGroup>(); group && on) {
    for (const Ref<Toggle> other : group->object().allBelow<Toggle>(Search::All)) {
      // Toggles of a nested group are left alone. The inner call passes false, so it never enters
      // this loop itself.
      if (other.get() != this && other->getAbove<ToggleGroup>() == group) other->setOn(false);
    }
  }
  onChange(state);
}

void Toggle::onClicked() {
  const Ref<ToggleGroup> group = getAbove<ToggleGroup>();
  // In a group without allowNone, a click on the lit toggle does nothing.
  if (!on || !group || group->allowNone) setOn(!on);
}

Ref<Toggle> ToggleGroup::chosen() const {
  for (const Ref<Toggle> toggle : object().allBelow<Toggle>(Search::All)) {
    if (toggle->on) return toggle;
  }
  return nullptr;
}

}  // namespace skyrend
