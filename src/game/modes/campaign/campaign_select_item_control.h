#pragma once

#include "engine/core.h"
#include "game/core/battle/campaign_forces.h"

namespace skyrend {

class CampaignSettingPanelController;
class Dropdown;
class LoadoutPanel;
class Slider;
class Text;

/// On a campaign's button, whose name is the campaign's id: keeps its settings and launches it.
class CampaignSelectItemControl final : public Component, public CampaignScale {
 public:
  // Of the campaign that was chosen last.
  static inline std::string selected_campaign_id;
  static inline int AI_skill_level = 0;
  static inline int gameMode = 0;  ///< 0 Historical, 1 Realistic

  std::string campaignTerrain;
  std::string campaignMissionPrefab;
  std::string campaignDescription;
  Ref<Object> btnStartButton;  ///< hidden until the campaign is chosen
  Ref<Text> txtDescription;
  Ref<Slider> sldAICount;
  Ref<Dropdown> dropAISkillLevel;
  Ref<Dropdown> dropGameMode;
  Ref<CampaignSettingPanelController> campaignSettingPanel;
  Ref<LoadoutPanel> loadoutPanelManager;

  void Campaign_Click();
  void LoadData();
  void SaveData();
  void StartCampaign();

 private:
  void onCreate() override;
};

}  // namespace skyrend
