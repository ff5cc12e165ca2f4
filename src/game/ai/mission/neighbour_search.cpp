#include "game/ai/mission/neighbour_search.h"

#include <algorithm>
#include <numeric>

namespace skyrend {
namespace {

bool isInGrid(Vec3 position) {
  constexpr float kFarthest = 1e8f;  // m, where the cubes' numbers would leave their range
  return isFinite(position) && glm::all(glm::lessThan(glm::abs(position), Vec3(kFarthest)));
}

glm::ivec3 cubeOf(Vec3 position) {
  return glm::ivec3(glm::floor(position / NeighbourSearch::kWatched));
}

std::uint64_t keyOf(int x, int y, int z) {
  constexpr int kBits = 21;
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
  const auto part = [](int value) { return static_cast<std::uint64_t>(value) & kMask; };
  return part(x) << (2 * kBits) | part(y) << kBits | part(z);
}

}  // namespace

void NeighbourSearch::clear() {
  traffic_.clear();
  cells_.clear();
  nowhere_.clear();
}

void NeighbourSearch::sort() {
  cells_.clear();
  nowhere_.clear();
  for (int pilot = 0; pilot < std::ssize(traffic_); ++pilot) {
    const Vec3 position = traffic_[pilot].position;
    if (!isInGrid(position)) {
      nowhere_.push_back(pilot);
      continue;
    }
    const glm::ivec3 cube = cubeOf(position);
    cells_.push_back({keyOf(cube.x, cube.y, cube.z), pilot});
  }
  std::ranges::sort(cells_, {}, [](const Cell& cell) { return std::pair(cell.key, cell.pilot); });
}

std::optional<NeighbourSearch::Traffic> NeighbourSearch::nearestTo(Vec3 position) const {
  // One that is nowhere would win each comparison after it: only the whole traffic is the same.
  if (!isInGrid(position) || !nowhere_.empty()) {
    std::vector<int> all(traffic_.size());
    std::iota(all.begin(), all.end(), 0);
    return nearestOf(position, all);
  }
  std::vector<int> near;
  const glm::ivec3 cube = cubeOf(position);
  for (int x = cube.x - 1; x <= cube.x + 1; ++x) {
    for (int y = cube.y - 1; y <= cube.y + 1; ++y) {
      for (int z = cube.z - 1; z <= cube.z + 1; ++z) {
        const std::uint64_t key = keyOf(x, y, z);
        auto at = std::ranges::lower_bound(cells_, key, {}, &Cell::key);
        for (; at != cells_.end() && at->key == key; ++at) near.push_back(at->pilot);
      }
    }
  }
  std::ranges::sort(near);
  return nearestOf(position, near);
}

std::optional<NeighbourSearch::Traffic> NeighbourSearch::nearestOf(
    Vec3 position, const std::vector<int>& pilots) const {
  std::optional<Traffic> found;
  float nearest = kWatched;
  for (const int pilot : pilots) {
    const Traffic& other = traffic_[pilot];
    const float away = distance(other.position, position);
    if (away == 0 || away >= nearest) continue;  // none but itself lies at no distance
    nearest = away;
    found = other;
  }
  return found;
}

}  // namespace skyrend
