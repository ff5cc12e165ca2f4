#pragma once

#include "game/world/terrain/terrain_lib.h"

namespace skyrend {

/// On a map's button in the menus: dims it unless the chosen vehicle and skin may fight there.
class TerrainButtonManager final : public Component {
 public:
  /// Words to look for in a skin's name, in lower case.
  using SkinWords = std::optional<std::vector<std::string>>;
  static constexpr int kProhibited = 0, kAllowed = 1, kNoRule = 2;

  // Of the map that was chosen last.
  static inline SkinWords global_prohibit_skin_names;
  static inline SkinWords global_allow_skin_names;

  TerrainID terrainID = TerrainID::None;
  SkinWords prohibit_skin_names;
  SkinWords allow_skin_names;

  static int check_skin_name(std::string_view skinName, const SkinWords& prohibited,
                             const SkinWords& allowed);
  void OnSelect();

 private:
  void onEnable() override;
  void SlowEnable();
};

}  // namespace skyrend
