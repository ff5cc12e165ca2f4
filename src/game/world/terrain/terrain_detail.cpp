#include "game/world/terrain/terrain_detail.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/core/behaviours/collider_makers.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(LODTerrainManager, FIELDS(terrainParentGO, LOD2_texture_path, LOD3_texture_path));

void LODTerrainManager::onStart() {
  for (Object* tile : terrainParentGO->children()) {
    auto& detail = tile->add<LODTerrain>();
    detail.LOD2_texture_path = LOD2_texture_path;
    detail.LOD3_texture_path = LOD3_texture_path;
  }
}

COMPONENT(LODTerrain,
          FIELDS(LODLevel, LOD2_texture_path, LOD3_texture_path, Lod_2_MaxDistance,
                 Lod_3_MaxDistance),
          MESSAGES(Once, SlowUpdate));

void LODTerrain::onStart() {
  repeat("SlowUpdate", 0, 0.5f);
  // Until this runs, the tile works with the distances in its fields.
  callAfter("Once", 1);
}

void LODTerrain::Once() {
  Lod_2_MaxDistance = GlobalGraphics::TerrainLOD2MaxDistance;
  Lod_3_MaxDistance = GlobalGraphics::TerrainLOD3MaxDistance;
}

void LODTerrain::SlowUpdate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const float range = distance(camera->object().position(), object().position());
  // Both limits are inclusive: at the default distances, 20000 m gives level 2, 25000 m level 3
  // and 30001 m hides the tile.
  LODLevel = range <= Lod_2_MaxDistance ? 2 : range <= Lod_3_MaxDistance ? 3 : kHidden;

  const bool shown = LODLevel != kHidden;
  if (const auto renderer = get<Renderer>()) renderer->setEnabled(shown);
  for (int i = 0; i < object().childCount(); ++i) object().child(i).setActive(shown);
  if (shown) loadTexture(LODLevel == 2 ? LOD2_texture_path : LOD3_texture_path);
}

void LODTerrain::loadTexture(const std::string& folder) {
  const Ref<Renderer> renderer = get<Renderer>();
  if (folder.empty() || !renderer) return;
  // Joined without a separator, so the folder must end in its own slash.
  const std::string path = folder + object().name();
  // Looks a texture up only when the path changes. A tile that was hidden and returns at the same
  // level keeps the one it has.
  if (std::exchange(prevTexturePath, path) == path) return;
  renderer->ownMaterial().setTexture("_MainTex", Library<Texture>::find(path));
}

COMPONENT(FarViewLODController, FIELDS(farViews));

void FarViewLODController::showFarViews(bool shown) {
  for (const auto view : farViews) {
    show(view, shown);
  }
}

COMPONENT(TerrainDynamicMeshCollider, FIELDS(targets));

void TerrainDynamicMeshCollider::onStart() {
  if (targets.empty()) targets = {object()};
  for (const auto target : targets) {
    if (const auto collider = target->get<Collider>()) {
      // An existing collider is switched on rather than joined by a second one.
      collider->setEnabled(true);
    } else {
      addMeshCollider(*target);
    }
  }
}

}  // namespace skyrend
