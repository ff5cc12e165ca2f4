#pragma once

#include "builders/maps/geography.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace skyrend {

/// One kind of thing that stands all over a map, and the rule for where.
struct SceneryKit {
  static std::shared_ptr<SceneryKit> trees(const std::shared_ptr<const Geography>& geography);
  static std::shared_ptr<SceneryKit> houses(const std::shared_ptr<const Geography>& geography);

  Mesh mesh;
  Material material;
  float plotSize;  ///< m; divides a tile
  float reach;     ///< m, at the middle quality level and the usual visibility
  float stray;     ///< m by which a plot's things may lie outside it
  /// What belongs to that square of the map.
  std::function<std::vector<Instance>(Rect plot)> populate;
};

/// Draws a kit's things on one tile. Only the plots near a camera exist.
class SceneryRenderer final : public Renderer {
 public:
  std::shared_ptr<SceneryKit> kit;
  Rect area;  ///< of the map, with its object in the middle

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  struct Plot {
    Instances instances;
    Bounds bounds;  ///< on the map
    double lastNeeded = 0;
  };

  Plot& plotAt(int index, Rect square);

  std::map<int, Plot> plots_;
};

}  // namespace skyrend
