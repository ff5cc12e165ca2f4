#pragma once

#include "engine/core.h"
#include "engine/render/visibility.h"

namespace skyrend {

/// Gives each tile of a map its LODTerrain.
class LODTerrainManager final : public Component {
 public:
  Ref<Object> terrainParentGO;  ///< its children are the tiles
  std::string
      LOD2_texture_path;  ///< a tile's texture is this and its name; empty: it keeps its own
  std::string LOD3_texture_path;

 private:
  void onStart() override;
};

/// Hides a tile that is far from the camera, and swaps its texture by distance.
class LODTerrain final : public Component {
 public:
  static constexpr int kHidden = -1;

  int LODLevel = kHidden;  ///< 2 near, 3 far
  std::string LOD2_texture_path;
  std::string LOD3_texture_path;
  float Lod_2_MaxDistance = 20000;  ///< m; the graphics settings replace both
  float Lod_3_MaxDistance = 30000;

 private:
  void onStart() override;
  void Once();
  void SlowUpdate();
  void loadTexture(const std::string& folder);

  std::string prevTexturePath;
};

/// Shows stand-ins for a detailed object while no camera sees the object itself.
class FarViewLODController final : public Component, public VisibilityListener {
 public:
  std::vector<Ref<Object>> farViews;

 private:
  void onBecameVisible() override { showFarViews(false); }
  void onBecameInvisible() override { showFarViews(true); }
  void showFarViews(bool shown);
};

/// Makes sure that each of its objects is solid, by its drawn mesh if need be.
class TerrainDynamicMeshCollider final : public Component {
 public:
  std::vector<Ref<Object>> targets;  ///< none means its own object

 private:
  void onStart() override;
};

}  // namespace skyrend
