/*
 * Carries a campaign from its button in the menu to the launch of a battle. A click records the
 * button's name as the chosen campaign, loads its settings into the widgets and makes this item
 * the one the setting panel acts on. Starting reads the widgets back, stores them and hands
 * terrain, mission, difficulty and vehicle to the launcher.
 */
#include "game/modes/campaign/campaign_select_item_control.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/core/profile/prepared_vehicle.h"
#include "game/core/show.h"
#include "game/modes/campaign/campaign_records.h"
#include "game/modes/campaign/campaign_setting_panel_controller.h"
#include "game/modes/offline_launch.h"

namespace skyrend {

COMPONENT(CampaignSelectItemControl,
          FIELDS(campaignTerrain, campaignMissionPrefab, campaignDescription, btnStartButton,
                 txtDescription, sldAICount, dropAISkillLevel, dropGameMode, campaignSettingPanel,
                 loadoutPanelManager),
          MESSAGES(Campaign_Click, LoadData, SaveData));
STATICS(CampaignSelectItemControl, selected_campaign_id, AI_max_count_factor, AI_skill_level,
        gameMode);

void CampaignSelectItemControl::onCreate() { show(btnStartButton, false); }

void CampaignSelectItemControl::Campaign_Click() {
  selected_campaign_id = object().name();
  LoadData();
  txtDescription->text = campaignDescription;
  show(txtDescription, true);
  campaignSettingPanel->campaignSelectItem = this;
  show(btnStartButton, true);
}

void CampaignSelectItemControl::LoadData() {
  const auto settings = CampaignSave(object().name()).settings();
  // A campaign without stored settings leaves the widgets and the shared values as the previous
  // choice set them.
  if (!settings) return;
  dropAISkillLevel->setValue(AI_skill_level = settings->AI_skill_level);
  dropGameMode->setValue(gameMode = settings->gameMode);
  // The value goes into the static as well as the widget, and the static outlasts this object.
  sldAICount->setValue(static_cast<float>(AI_max_count_factor = settings->AI_max_count_factor));
}

void CampaignSelectItemControl::SaveData() {
  AI_skill_level = dropAISkillLevel->value;
  gameMode = dropGameMode->value;
  // The fraction is cut off, so a slider at 7.9 stores 7.
  AI_max_count_factor = truncateToInt(sldAICount->value);
  CampaignSave(object().name())
      .store(SingleplayerCampaignPanelData{AI_max_count_factor, AI_skill_level, gameMode});
}

void CampaignSelectItemControl::StartCampaign() {
  // Comes first because the difficulty below is taken from the static that this refreshes from the
  // dropdown.
  SaveData();
  chooseBattle(campaignTerrain, campaignMissionPrefab);
  applyChosenDifficulty(gameMode);
  takeHangarVehicle(*loadoutPanelManager);
  launchOffline(OnlineMode::Unlimited, true);
}

}  // namespace skyrend
