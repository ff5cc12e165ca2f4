#pragma once

#include "engine/core.h"

namespace skyrend {

/// The members are spelt as the maps' templates are.
enum class TerrainID {
  None,
  Terrain_Midway,
  Terrain_Oahu2,
  Terrain_Guadalcanal,
  Terrain_NewGuinea_v3_1943,
  Terrain_BOB,
  Terrain_NewGuinea_v3_1944,
  Terrain_Tobruk,
  Terrain_Stalingrad,
  Terrain_Stalingrad_Tank,
  Terrain_Hamburg,
  Terrain_BOB_London,
  Terrain_NewGuinea_v4_1944,
  Terrain_Normandy_1944_v4,
};

/// The catalogue of maps.
class TerrainLib {
 public:
  using Names = std::vector<std::string>;

  static constexpr const char* kFolder = "MainPrefabs/Terrains/";

  // What an online battle picks from, by the vehicle's tier.
  static inline const Names TerrainID_str_tier_0{"Terrain_Oahu2", "Terrain_Midway",
                                                 "Terrain_Guadalcanal", "Terrain_NewGuinea"};
  static inline const Names TerrainID_str_tier_1{"Terrain_BOB_London", "Terrain_BOB",
                                                 "Terrain_Tobruk"};
  static inline const Names TerrainID_str_tier_2{"Terrain_Hamburg", "Terrain_Stalingrad"};
  static inline const Names TerrainID_str_GroundStart{"Terrain_Tobruk_Tank",
                                                      "Terrain_Stalingrad_Tank_Arcade_2"};
  static inline const Names TerrainID_str_dev;  ///< if it has any, it replaces the tiers' lists

  /// Every TerrainID, and then the other maps that have a sheet.
  static Names all();
  /// What players call the map: its TerrainID's title, else its sheet's, else the name as it is.
  static std::string GetTerrainName(std::string_view itemCode);
};

}  // namespace skyrend
