/*
 * Numbers the cells of a square map level by level and tells which ones hold a position. onCreate
 * first cuts the levels down to what split describes and the group ids can hold; activeCells
 * relies on that when it indexes split. Both walk the levels with the same arithmetic, so a change
 * to one belongs in the other.
 */
#include "game/net/culling/cull_area.h"

#include "game/core/sea_level.h"

namespace skyrend {

COMPONENT(CullArea, FIELDS(center, size, numberOfSubdivisions, split, firstGroupId, orderTables));

void CullArea::onCreate() {
  numberOfSubdivisions = std::clamp(numberOfSubdivisions, 0, 3);
  numberOfSubdivisions = std::min(numberOfSubdivisions, static_cast<int>(split.size()));
  // Every group id must fit: the last level's cells take the most.
  int groups = firstGroupId + 1;
  for (int level = 0, across = 1; level < numberOfSubdivisions; ++level) {
    // Splits 4 and 3 from id 1 give 16 and then 144 cells, so the next free id goes from 2 to 18
    // to 162. A further split of 2 would need 576 and be dropped, leaving two levels.
    across *= std::max(split[static_cast<std::size_t>(level)], 1);
    const int cells = across * across;
    if (groups + cells > kMostGroups) {
      logError("{}: {} levels of cells need more than {} interest groups", describe(),
               numberOfSubdivisions, kMostGroups);
      numberOfSubdivisions = level;
      break;
    }
    groups += cells;
  }
}

std::vector<int> CullArea::activeCells(Vec3 position) const {
  std::vector<int> cells;
  activeCells(position, cells);
  return cells;
}

void CullArea::activeCells(Vec3 position, std::vector<int>& cells) const {
  const Vec3 relative = position - seaLevelOrigin();
  // From 0 to 1 across the area, the edges' cells holding whatever lies beyond.
  Vec2 fraction = (Vec2(relative.x, relative.z) - center) / std::max(size, 1.f) + Vec2(0.5f);
  // Staying below 1 keeps column and row under across; a full 1 would give an id of the next row
  // or level.
  fraction = clamp(fraction, Vec2(0), Vec2(0.999999f));
  cells.assign(1, firstGroupId);
  int levelStart = firstGroupId + 1;  // the first id of this level
  int across = 1;                     // cells along a side, at this level
  for (int level = 0; level < numberOfSubdivisions; ++level) {
    across *= std::max(split[static_cast<std::size_t>(level)], 1);
    const int column = static_cast<int>(fraction.x * static_cast<float>(across));
    const int row = static_cast<int>(fraction.y * static_cast<float>(across));
    // In a 200 km area, 50 km east and 50 km south of the centre is the fraction (0.75, 0.25).
    // Level 1 gives 2 + 1 × 4 + 3 = 9, level 2 gives 18 + 3 × 12 + 9 = 63, so the cells are 1, 9
    // and 63.
    cells.push_back(levelStart + row * across + column);
    levelStart += across * across;
  }
}

const std::vector<int>& CullArea::orderTable(int level) const {
  // Static, so that the reference returned for a level without a table stays valid.
  static const std::vector<int> kNone;
  if (level < 1 || level > static_cast<int>(orderTables.size())) return kNone;
  return orderTables[static_cast<std::size_t>(level - 1)];
}

}  // namespace skyrend
