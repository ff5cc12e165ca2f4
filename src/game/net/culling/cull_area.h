#pragma once

#include "engine/core.h"

namespace skyrend {

/// Divides the map into cells, each with an interest group of its own, so that a vehicle's state
/// updates go only to the players near it. Level 0 is the whole area; each further level splits
/// every cell of the one above into `split` × `split` cells. Group 0 reaches everyone, so ids
/// begin at `firstGroupId`, which is the whole area's.
class CullArea final : public Component {
 public:
  static constexpr int kMostGroups = 256;  ///< interest groups run from 0 to 255

  Vec2 center;                   ///< m, of the area's x and z, relative to the "SeaLevel" object
  float size = 200'000;          ///< m, a side of the square area
  int numberOfSubdivisions = 2;  ///< levels below the whole area, up to 3
  std::vector<int> split{4, 3};  ///< cells along a side, for each level
  int firstGroupId = 1;
  /// For each level, which of a vehicle's cells (0 the whole area) each update in turn goes to.
  std::vector<std::vector<int>> orderTables{
      {0, 1, 1, 1}, {0, 2, 1, 2, 1, 2}, {0, 3, 2, 3, 1, 3, 2, 3}};

  /// The groups of the cells that contain that world position, from the whole area down.
  std::vector<int> activeCells(Vec3 position) const;
  /// The same, into `cells`, whose room is kept: each unit asks in every frame in which it moved.
  void activeCells(Vec3 position, std::vector<int>& cells) const;
  /// Empty for a level outside 1 to 3.
  const std::vector<int>& orderTable(int level) const;

 private:
  void onCreate() override;
};

}  // namespace skyrend
