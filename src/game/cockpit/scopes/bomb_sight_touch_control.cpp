/*
 * Only registers the panel's control references as fields; it has no behaviour of its own.
 */
#include "game/cockpit/scopes/bomb_sight_touch_control.h"

#include "engine/ui/slider.h"

namespace skyrend {

COMPONENT(BombSightTouchControl, FIELDS(camZoomPanTouch, sldSightAngle, sldSightMode,
                                        sldReleaseMode, sldSightRange, sldComputeRange));

}  // namespace skyrend
