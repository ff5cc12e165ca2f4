/*
 * Registers a component that does nothing but hold the loading panel.
 */
#include "game/ui/load_on_click.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(LoadOnClick, FIELDS(loadingPanel));

}  // namespace skyrend
