#pragma once

#include "engine/core.h"

namespace skyrend {

/// Shows the stall warning, except in the Realistic difficulty.
class TextStallController final : public Component {
 public:
  static inline bool show = false;  ///< set by the airspeed indicator

  Ref<Object> GO_textStall;

 private:
  void onStart() override;
  void onFrame() override { GO_textStall->setActive(show); }
};

}  // namespace skyrend
