#include "game/ai/mission/neighbour_search.h"

#include <algorithm>

namespace skyrend {
namespace {

bool isInGrid(Vec3 position) {
  constexpr float kFarthest = 1e8f;  // m; beyond, the cubes' numbers would leave their keys' range
  return isFinite(position) && glm::all(glm::lessThan(glm::abs(position), Vec3(kFarthest)));
}

glm::ivec3 cubeOf(Vec3 position) {
  return glm::ivec3(glm::floor(position / NeighbourSearch::kWatched));
}

/// In order of x, then y, then z; the grid's cubes are numbered well within each part's range.
constexpr int kBits = 21;
std::uint64_t partOf(int value) {
  constexpr std::int64_t kMiddle = std::int64_t{1} << (kBits - 1);
  return static_cast<std::uint64_t>(value + kMiddle);
}
std::uint64_t keyOf(int x, int y, int z) {
  return partOf(x) << (2 * kBits) | partOf(y) << kBits | partOf(z);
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
  const auto away = [&](int pilot) { return distance(traffic_[pilot].position, position); };
  // One that is nowhere would win each comparison after it: only the whole traffic is the same.
  if (!isInGrid(position) || !nowhere_.empty()) {
    std::optional<Traffic> found;
    float nearest = kWatched;
    for (int pilot = 0; pilot < std::ssize(traffic_); ++pilot) {
      const float apart = away(pilot);
      if (apart == 0 || apart >= nearest) continue;  // none but itself lies at no distance
      nearest = apart;
      found = traffic_[pilot];
    }
    return found;
  }
  // The nearest, and of two as near the first: as if all were compared in turn.
  int best = -1;
  float nearest = kWatched;
  const glm::ivec3 cube = cubeOf(position);
  for (int x = cube.x - 1; x <= cube.x + 1; ++x) {
    for (int y = cube.y - 1; y <= cube.y + 1; ++y) {
      // The three cubes of a column have keys that follow each other: a crowded sky puts many
      // others between two columns, and one search for each column passes none of them by.
      const std::uint64_t last = keyOf(x, y, cube.z + 1);
      auto at = std::ranges::lower_bound(cells_, keyOf(x, y, cube.z - 1), {}, &Cell::key);
      for (; at != cells_.end() && at->key <= last; ++at) {
        const float apart = away(at->pilot);
        if (apart == 0 || apart > nearest) continue;
        if (apart == nearest && (best < 0 || at->pilot > best)) continue;
        nearest = apart;
        best = at->pilot;
      }
    }
  }
  return best < 0 ? std::nullopt : std::optional(traffic_[best]);
}

}  // namespace skyrend
