#pragma once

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

/// On a map: how well ground vehicles get along on it.
class TerrainPhysicsFriction final : public Component {
 public:
  float terrainPhysicsFrictionFactor = 1;
};

}  // namespace skyrend
