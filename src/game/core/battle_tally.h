#pragma once

namespace skyrend {

/// The counts of a team battle that the damage model adds to and the referee reads.
struct BattleTally {
  /// Kills given to a side because the local player destroyed units of his own.
  static inline int side1_kill_count_extra = 0;
  static inline int side2_kill_count_extra = 0;
};

}  // namespace skyrend
