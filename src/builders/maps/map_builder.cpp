#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/modes/mission_loader.h"
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {
namespace {

void buildPlain(Object& root) {
  root.setTag("Terrain");
  root.add<MissionLoader>();
  Object& ground = root.addChild("Ground", {0, 5, 0});
  ground.setLayer(layers::kTerrain);
  ground.setTag("PavedSurface");
  ground.add<PlaneCollider>();
  Object& grass = ground.addChild("Grass", {}, fromEuler(90, 0, 0));
  grass.setLocalScale(Vec3(80000));
  MeshRenderer::addTo(grass, Library<Mesh>::get("meshes/quad"),
                      Material::lit(Color::hex(0x5a7040), 0));

  for (const int side : {kAllies, kAxis}) {
    for (int type = 0; type <= static_cast<int>(AircraftType::heavy_bomber); ++type) {
      const std::string_view typeName = enumName(static_cast<AircraftType>(type));
      const Vec3 field(0, 8, side == kAllies ? 0 : 9000);
      root.addChild(fmt::format("side_{}_hard_{}", side, typeName), field).setTag("spawnSpot");
      root.addChild(fmt::format("side_{}_easy_{}", side, typeName), field + kUp * 1000.f)
          .setTag("spawnSpot");
    }
  }
}

}  // namespace

RESOURCES(maps) {
  Template::define(std::string(TerrainLib::kFolder) + "Terrain_Oahu2", buildPlain);
}

}  // namespace skyrend
