#include "game/world/terrain/terrain_lib.h"

namespace skyrend {

std::string TerrainLib::GetTerrainName(std::string_view itemCode) {
  using enum TerrainID;
  switch (enumNamed<TerrainID>(itemCode).value_or(None)) {
    case Terrain_Midway: return "Battle of Midway";
    case Terrain_Oahu2: return "Pearl Harbor";
    case Terrain_Guadalcanal: return "Guadalcanal";
    case Terrain_NewGuinea_v3_1943: return "New Guinea 1943";
    case Terrain_NewGuinea_v3_1944:
    case Terrain_NewGuinea_v4_1944: return "New Guinea 1944";
    case Terrain_BOB: return "Battle of Britain";
    case Terrain_Tobruk: return "Tobruck";
    case Terrain_Stalingrad:
    case Terrain_Stalingrad_Tank: return "Battle of Stalingrad";
    case Terrain_Hamburg: return "Hamburg 1943";
    case Terrain_BOB_London: return "London Blitz 1940";
    case Terrain_Normandy_1944_v4: return "Operation Overlord 1944";
    case None: break;
  }
  return std::string(itemCode);
}

}  // namespace skyrend
