#pragma once

#include "builders/metalwork/fitting.h"

namespace skyrend {

/// A body of plate, given by its outline at a few heights: a hull with its glacis, a turret, a
/// deckhouse, a funnel. Lengths are metres.
struct BlockSheet {
  /// Each is [height, z of the front, z of the back, half width], from the bottom up.
  std::vector<Vec4> levels;
  Vec2 cut{0.03f};     ///< off the front and the rear corners
  bool round = false;  ///< the corners are rounded, not cut, and the sides are smooth
  bool open = false;   ///< it has walls and a floor, but no roof
  float x = 0;
  bool pair = false;           ///< on both sides
  std::optional<Color> color;  ///< in place of the vehicle's paint
  std::optional<Color> roof;
  RECORD(levels, cut, round, open, x, pair, color, roof);

  /// From the top down, each clockwise from above.
  std::vector<std::vector<Vec3>> outlines() const;
};

/// Blocks with what is bolted to them.
struct StructureSheet {
  std::vector<BlockSheet> blocks;
  std::vector<FittingSheet> fittings;
  RECORD(blocks, fittings);

  Workpiece draw() const;
  Bounds bounds() const;  ///< of the blocks
  /// Gives the object a convex collider for each block.
  void addColliders(Object& object) const;
};

/// What a bullet throws sparks from.
inline const Name kMetalSurface = "Metal (Instance)";

}  // namespace skyrend
