#pragma once

#include "engine/core.h"
#include "game/modes/dogfight/dogfight_selection.h"

namespace skyrend {

class AIUnitItemController;
class Dropdown;
class LoadoutPanel;
class Text;

/// The panel on which an instant dogfight is put together and launched.
class InstantDogfightPanelController final : public Component {
 public:
  using AISpawn = skyrend::AISpawn;

  static constexpr int max_total_num_allow = 20;  ///< aircraft of both sides together
  static constexpr int max_num_spawn_allow = 4;   ///< in one entry

  // What the battle reads.
  static inline std::vector<AISpawn> alliesList;
  static inline std::vector<AISpawn> axisList;
  static inline float ai_skill_level = 0.5f;
  static inline float gameAltitude = 2000;  ///< m

  static int Count_Total_Allies_ai();
  static int Count_Total_Axis_ai();
  static int Count_Total_ai() { return Count_Total_Allies_ai() + Count_Total_Axis_ai(); }

  std::vector<std::string> available_terrains;
  Ref<Dropdown> dropdownTerrain;
  Ref<Dropdown> dropdownAI_skill_level;
  Ref<Dropdown> dropdownGameMode;
  Ref<Dropdown> dropdownAltitude;  ///< each option begins with its height in metres
  Ref<Object> tAlliesContent, tAxisContent;
  Ref<AIUnitItemController> alliesRow, axisRow;  ///< inactive, and outside the lists
  Ref<Text> alliesNote, axisNote;                ///< tell which side is the player's
  Ref<Object> loadingPanel;
  Ref<LoadoutPanel> loadoutPanelManager;

  void AddNewAISpawn(bool allies, AIUnit aiUnit, int count);
  void RemoveAISpawn(bool allies, int index);
  void Button_Play_click();

 private:
  void onEnable() override;
  void onDisable() override { SaveData(); }
  void LoadData();
  void SaveData();
  void RefreshAIListData();
  void AddItemUnit(const AIUnitItemController& pattern, Object& list, AISpawn entry, bool friendly,
                   int index);
  void takeSkillAndAltitude() const;
};

}  // namespace skyrend
