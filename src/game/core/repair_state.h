#pragma once

namespace skyrend {

/// A repair bought in the field, which its countdown runs.
struct RepairInProgress {
  static inline bool repairing = false;  ///< the throttle and the rudder are frozen meanwhile
};

}  // namespace skyrend
