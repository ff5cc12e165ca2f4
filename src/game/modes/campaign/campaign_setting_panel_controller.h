#pragma once

#include "engine/core.h"

namespace skyrend {

class CampaignSelectItemControl;
class Text;

/// Starts, continues or resets the chosen campaign. Keep other askers out from below it.
class CampaignSettingPanelController final : public Component {
 public:
  Ref<Object> panelLoading;
  Ref<CampaignSelectItemControl> campaignSelectItem;
  Ref<Object> btnStart;
  Ref<Object> btnContinue;
  Ref<Text> txt_Button_Continue;

  void StartCampaign();
  void ResetCampaign();
  void SaveData();

 private:
  void onEnable() override { showButtons(); }
  void MsgBoxYesButton_clicked();
  void showButtons();
};

}  // namespace skyrend
