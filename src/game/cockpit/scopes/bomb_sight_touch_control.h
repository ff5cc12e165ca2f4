#pragma once

#include "engine/core.h"

namespace skyrend {

class Slider;

/// Names the controls of the bomb-sight panel for the telescope.
class BombSightTouchControl final : public Component {
 public:
  Ref<Object> camZoomPanTouch;
  Ref<Slider> sldSightAngle;
  Ref<Slider> sldSightMode;
  Ref<Slider> sldReleaseMode;
  Ref<Slider> sldSightRange;
  Ref<Slider> sldComputeRange;
};

}  // namespace skyrend
