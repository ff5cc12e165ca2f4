#include "game/cockpit/gauges/dial_panel.h"

namespace skyrend {

COMPONENT(DialPanel);

}  // namespace skyrend
