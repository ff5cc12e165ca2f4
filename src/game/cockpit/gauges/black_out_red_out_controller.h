#pragma once

#include "engine/core.h"

namespace skyrend {

/// Darkens the pilot's sight under high G.
class BlackOutRedOutController final : public Component {
 public:
  static inline bool showHUD = true;  ///< false while the pilot can hardly see
};

}  // namespace skyrend
