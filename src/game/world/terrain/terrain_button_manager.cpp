/*
 * Decides whether a map's button can be used with the prepared vehicle. On enabling, the button is
 * grayed at once, and a second later SlowEnable checks the vehicle against the map and then the
 * skin against the map's words.
 */
#include "game/world/terrain/terrain_button_manager.h"

#include "game/core/global_game_play_interface.h"
#include "game/core/profile/prepared_vehicle.h"

namespace skyrend {

COMPONENT(TerrainButtonManager, FIELDS(terrainID, prohibit_skin_names, allow_skin_names),
          MESSAGES(SlowEnable), UNSENT(OnSelect));

int TerrainButtonManager::check_skin_name(std::string_view skinName, const SkinWords& prohibited,
                                          const SkinWords& allowed) {
  const auto mentionsAny = [name = toLower(skinName)](const SkinWords& words) {
    return words && std::ranges::any_of(*words, [&](auto& word) { return contains(name, word); });
  };
  // Prohibited words win: with "navy" prohibited and "blue" allowed, "Navy Blue" is prohibited.
  // Only the skin's name is lowered, so a word with capitals never matches.
  if (mentionsAny(prohibited)) return kProhibited;
  return mentionsAny(allowed) ? kAllowed : kNoRule;
}

void TerrainButtonManager::OnSelect() {
  global_prohibit_skin_names = prohibit_skin_names;
  global_allow_skin_names = allow_skin_names;
}

void TerrainButtonManager::onEnable() {
  broadcast("ButtonGrayed");
  callAfter("SlowEnable", 1);
}

void TerrainButtonManager::SlowEnable() {
  // A map that is not on the compatible list simply stays grayed.
  if (std::ranges::count(GlobalGamePlayInterface::compatibleTerrains, enumName(terrainID)) == 0)
    return;
  const int verdict =
      check_skin_name(PreparedVehicle::skinDesc, prohibit_skin_names, allow_skin_names);
  // A skin that no rule mentions is treated like an allowed one.
  broadcast(verdict == kProhibited ? Name("SkipPlayerStats") : Name("ButtonEnabled"));
}

}  // namespace skyrend
