#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/kinds.h"

namespace skyrend {

/// The difficulty and the vehicle of the next battle, and the rules that each difficulty sets.
class GlobalGamePlayInterface final : public Component {
 public:
  static inline GameDiffMode gameDiffMode = GameDiffMode::Easy;
  static inline int diff_level = 0;            ///< as chosen in the menu's selector
  static inline std::string playerPrefabName;  ///< empty: the vehicle is chosen in the battle
  static inline AircraftType playerAircraftType = AircraftType::land_fighter;
  static inline std::vector<std::string> compatibleTerrains;  ///< names of map templates
  static inline bool allowToPlayInArcadeMode = true;

  static void ApplyEasyMode();
  /// These two leave the fuel load to the launcher.
  static void ApplyHardMode();
  static void ApplyRealisticMode();

  /// A level that is no difficulty leaves `gameDiffMode` as it is.
  void SetDifficulty(int level);
  void SetMissionPrefabName(const std::string& missionName);
};

inline bool playingEasy() { return GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Easy; }
inline bool playingRealistic() {
  return GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Realistic;
}

}  // namespace skyrend
