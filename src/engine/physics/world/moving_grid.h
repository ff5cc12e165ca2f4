#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"

namespace skyrend {

class Cluster;

/// The moving clusters of one step in cells of a grid, each with the box that it swept in the
/// step. Projectiles are swept against it: it is made once for all of them, and its boxes are as
/// tight as a step allows, where the cluster tree's are loose to spare it work between steps.
class MovingGrid {
 public:
  /// At the end of a step, from the clusters where they now stand.
  void build(const std::vector<const Cluster*>& clusters);

  /// Calls `visit(const Cluster&)` once for each one whose box touches the region.
  template <class Visit>
  void within(const Bounds& region, const Visit& visit) const;

  /// m/s: of the fastest one, so that a longer sweep may widen its region by enough.
  float topSpeed() const { return topSpeed_; }

 private:
  struct Entry {
    std::uint64_t cell;
    int member;
  };
  struct Member {
    const Cluster* cluster;
    Bounds box;
  };

  static constexpr float kCell = 64;     // m
  static constexpr int kMostCells = 64;  // beyond, a member is tested by every search

  static std::uint64_t keyOf(int x, int y, int z);
  static glm::ivec3 cellOf(Vec3 point) { return glm::ivec3(glm::floor(point / kCell)); }

  std::vector<Member> members_;
  std::vector<Entry> entries_;  ///< by cell
  std::vector<int> large_;
  mutable std::vector<unsigned> seen_;  ///< by member: the search that last visited it
  mutable unsigned search_ = 0;
  float topSpeed_ = 0;
};

template <class Visit>
void MovingGrid::within(const Bounds& region, const Visit& visit) const {
  ++search_;
  const auto offer = [&](int member) {
    if (std::exchange(seen_[member], search_) == search_) return;
    if (members_[member].box.touches(region)) visit(*members_[member].cluster);
  };
  for (const int member : large_) offer(member);
  if (entries_.empty()) return;
  const glm::ivec3 low = cellOf(region.low), high = cellOf(region.high);
  const glm::i64vec3 span = glm::i64vec3(high - low) + std::int64_t{1};
  if (span.x * span.y * span.z > kMostCells) {
    for (int member = 0; member < std::ssize(members_); ++member) offer(member);
    return;
  }
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int z = low.z; z <= high.z; ++z) {
        const std::uint64_t key = keyOf(x, y, z);
        auto at = std::ranges::lower_bound(entries_, key, {}, &Entry::cell);
        for (; at != entries_.end() && at->cell == key; ++at) offer(at->member);
      }
    }
  }
}

}  // namespace skyrend
