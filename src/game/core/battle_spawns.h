#pragma once

namespace skyrend {

/// How long the player waits for a respawn, which the spawn panel counts down and the room logic
/// resets.
struct SpawnDelay {
  static inline int delay_default = 20;  ///< s
  static inline bool first_time = true;  ///< the next request is served at once
};

}  // namespace skyrend
