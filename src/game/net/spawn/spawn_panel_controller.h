#pragma once

#include "engine/core.h"

namespace skyrend {

class Button;
class SpawnLocation;
class Text;

/// A row of the spawn panel's list.
class SpawnLocationItemController final : public Component {
 public:
  Ref<Text> txtLocName;
  Ref<SpawnLocation> spawnLocation;

  void selectButton_click();
};

/// Lists the locations from which the chosen vehicle may start. In Arcade there is no choice, and
/// it presses its spawn button by itself.
class SpawnPanelController final : public Component {
 public:
  static inline std::string spawnLocation_prefix;  ///< of the chosen location; empty for none

  Ref<SpawnLocationItemController> rowTemplate;  ///< inactive
  Ref<Object> listItemPanel;
  Ref<Object> loadoutPanel;
  Ref<Object> mapCamController;  ///< the object of the tactical map's camera
  Ref<Button> btnSpawn;
  Ref<Text> txtDesc;

  void SelectButton_Click(Ref<SpawnLocation> location);

 private:
  void onCreate() override { forgetLocation(); }
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override { spawnLocation_prefix.clear(); }

  void forgetLocation();
  void listLocations();

  std::string previousType;
};

}  // namespace skyrend
