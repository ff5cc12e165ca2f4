#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace skyrend {

/// Finds the nearest of a frame's pilots to each of them. A neighbour within watching distance is
/// in the pilot's cube or in one of the 26 around it, so a large battle is searched cube by cube
/// rather than pilot by pilot.
class NeighbourSearch {
 public:
  static constexpr float kWatched = 300;  ///< m: a nearer pilot is one to keep clear of

  struct Traffic {
    Vec3 position;
    Vec3 velocity;  ///< m/s
  };

  /// Forgets the last frame's.
  void clear();
  void add(const Traffic& pilot) { traffic_.push_back(pilot); }
  /// Once all are added.
  void sort();
  /// The nearest within watching distance but the one at `position` itself; of two as near, the
  /// first added.
  std::optional<Traffic> nearestTo(Vec3 position) const;

 private:
  struct Cell {
    std::uint64_t key;
    int pilot;
  };

  std::vector<Traffic> traffic_;
  std::vector<Cell> cells_;   ///< of the traffic, by cube
  std::vector<int> nowhere_;  ///< those of the traffic that are in no cube
};

}  // namespace skyrend
