/*
 * Lists the maps and gives them titles. Built-in maps come from the TerrainID enum and further
 * ones from sheets in the content folder "maps"; both are known to callers by a name, which
 * GetTerrainName turns into a title.
 */
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {

TerrainLib::Names TerrainLib::all() {
  Names names;
  // Stops at the first id without a name, so the ids must run from 1 without a gap or the later
  // maps go unlisted.
  for (int id = 1; !enumName(static_cast<TerrainID>(id)).empty(); ++id) {
    names.emplace_back(enumName(static_cast<TerrainID>(id)));
  }
  for (const std::string& file : ContentFiles::below("maps")) {
    const std::string name = ContentFiles::stem(file);
    // A sheet named like a built-in map adds no second entry.
    if (!enumNamed<TerrainID>(name)) names.push_back(name);
  }
  return names;
}

std::string TerrainLib::GetTerrainName(std::string_view itemCode) {
  using enum TerrainID;
  // An unknown code becomes None and goes on to the sheets.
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
  const std::string sheet = "maps/" + std::string(itemCode);
  const bool titled = ContentFiles::has(sheet) && ContentFiles::read(sheet)["title"];
  // Without a sheet or a title in it, the code itself is shown.
  return titled ? ContentFiles::read(sheet)["title"].text() : std::string(itemCode);
}

}  // namespace skyrend
