#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/kinds.h"

namespace skyrend {

class LoadoutPanel;

/// The difficulty and the vehicle of the next battle, and the rules that each difficulty sets. In
/// the menus it also launches the online battle: the terrain buttons call `StartGamePlayScene`.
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

  Ref<Object> chatHandler;
  Ref<Object> loadingPanel;         ///< hidden when the player dismisses a launch error
  Ref<Object> loadingPanelCounter;  ///< shown while a launch runs
  Ref<LoadoutPanel> loadoutPanelManager;

  /// A level that is no difficulty leaves `gameDiffMode` as it is.
  void SetDifficulty(int level);
  void SetMissionPrefabName(const std::string& missionName);
  /// Checks the choices for that map ("None": a random one, as Easy), then launches.
  void StartGamePlayScene(const std::string& terrainID);
  /// Mode 0, 1 or 2 applies the Easy, Hard or Realistic preset; any other none.
  Routine StartGamePlay(int mode);

 private:
  void onStart() override;
  void MsgBoxOKButton_clicked();
  /// The map of a random battle for the vehicle of the moment; empty if there is none.
  static std::optional<std::string> randomTerrain();
};

inline bool playingEasy() { return GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Easy; }
inline bool playingRealistic() {
  return GlobalGamePlayInterface::gameDiffMode == GameDiffMode::Realistic;
}

}  // namespace skyrend
