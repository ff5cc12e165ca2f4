#pragma once

#include "game/core/vehicle/terrain_friction.h"
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {

/// Brings the battle's map into the scene, and then has its mission loaded.
class TerrainLoader final : public Component {
 public:
  Ref<Object> gameManager;  ///< the map goes below this object
  std::string terrainPath = TerrainLib::kFolder;
  Ref<Object> terrain;

 private:
  Routine LoadTerrainNow();
  void load(const std::string& name);
};

}  // namespace skyrend
