#pragma once

#include "engine/core.h"

namespace skyrend {

/// Keeps a ship sailing straight ahead, on the master.
class SimShipAI final : public Component {
 public:
  float v = 12;  ///< m/s

 private:
  void onStep() override;
};

}  // namespace skyrend
