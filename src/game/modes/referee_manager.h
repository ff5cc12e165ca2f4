#pragma once

#include "engine/core.h"

namespace skyrend {

/// Keeps the score of a team battle.
class RefereeManager final : public Component {
 public:
  /// Kills given to a side because the local player destroyed units of his own.
  static inline int side1_kill_count_extra = 0;
  static inline int side2_kill_count_extra = 0;
};

}  // namespace skyrend
