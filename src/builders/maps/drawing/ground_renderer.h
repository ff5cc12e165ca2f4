#pragma once

#include "builders/maps/geography.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace skyrend {

/// Draws a map's land and its coastal waters as a tree of square patches. A patch gives way to its
/// four quarters when it would be wrong by more than a few pixels; a skirt around each hides the
/// steps between levels. Shading comes from textures, and so does not change with the level.
class GroundRenderer final : public Renderer {
 public:
  std::shared_ptr<const Geography> geography;
  /// For patches without water, which are cheaper to shade than those of `material`.
  std::shared_ptr<Material> inlandMaterial;

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  struct Patch {
    glm::ivec2 corner;  ///< in cells
    int stride = 1;     ///< cells from one of its vertices to the next
    Bounds bounds;
    float error = 0;  ///< m by which its mesh misses the true heights, at most
    bool hasWater = false;
    bool openSea = true;  ///< the sea's own surface shows it well enough
    std::vector<Patch> quarters;
    std::unique_ptr<Mesh> mesh;
    double lastDrawn = 0;
  };

  Patch survey(glm::ivec2 corner, int stride) const;
  float errorOf(const Patch& patch) const;
  float surfaceAt(glm::ivec2 cell) const;
  std::unique_ptr<Mesh> meshOf(const Patch& patch) const;
  void submit(DrawList& list, Patch& patch, const Mat4& model);
  static void dropUnused(Patch& patch);

  std::optional<Patch> root_;
};

}  // namespace skyrend
