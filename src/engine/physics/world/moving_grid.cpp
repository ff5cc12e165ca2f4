/*
 * Rebuilds the grid from nothing for the given clusters, listing each one under every cell that
 * its swept box overlaps, or as large if those exceed `kMostCells`.
 */
#include "engine/physics/world/moving_grid.h"

#include "engine/physics/world/cluster.h"
#include "engine/scene/clock.h"

namespace skyrend {

// Keeps the low 21 bits of each coordinate, so -1 becomes 2097151. Cells 2^21 apart share a key,
// which costs only extra box tests in `within`.
std::uint64_t MovingGrid::keyOf(int x, int y, int z) {
  constexpr int kBits = 21;
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
  const auto part = [](int value) { return static_cast<std::uint64_t>(value) & kMask; };
  return part(x) << (2 * kBits) | part(y) << kBits | part(z);
}

void MovingGrid::build(const std::vector<const Cluster*>& clusters) {
  members_.clear();
  entries_.clear();
  large_.clear();
  topSpeed_ = 0;
  for (const Cluster* cluster : clusters) {
    const int member = static_cast<int>(members_.size());
    const Bounds box = cluster->sweptBounds(Clock::kStep);
    members_.push_back({cluster, box});
    topSpeed_ = std::max(topSpeed_, length(cluster->velocity()));
    const glm::ivec3 low = cellOf(box.low), high = cellOf(box.high);
    const glm::i64vec3 span = glm::i64vec3(high - low) + std::int64_t{1};
    if (span.x * span.y * span.z > kMostCells) {
      large_.push_back(member);
      continue;
    }
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) entries_.push_back({keyOf(x, y, z), member});
      }
    }
  }
  // `within` finds a cell by binary search, which needs this order.
  std::ranges::sort(entries_, {},
                    [](const Entry& entry) { return std::pair(entry.cell, entry.member); });
  // `within` raises `search_` before comparing, so none of these marks counts as visited.
  seen_.assign(members_.size(), search_);
}

}  // namespace skyrend
