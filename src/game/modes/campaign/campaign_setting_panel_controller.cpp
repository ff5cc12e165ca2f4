/*
 * Runs the start, continue and reset controls for whichever campaign was chosen last. Its stored
 * state decides which button shows, and its stored outcome blocks a new start until it is reset.
 * Launching and saving settings are passed on to the selected item.
 */
#include "game/modes/campaign/campaign_setting_panel_controller.h"

#include "engine/ui/text.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/show.h"
#include "game/modes/campaign/campaign_records.h"
#include "game/modes/campaign/campaign_select_item_control.h"

namespace skyrend {
namespace {

// Made anew on each call, since another campaign may have been chosen in between.
CampaignSave chosenCampaign() {
  return CampaignSave(CampaignSelectItemControl::selected_campaign_id);
}

}  // namespace

COMPONENT(CampaignSettingPanelController,
          FIELDS(panelLoading, campaignSelectItem, btnStart, btnContinue, txt_Button_Continue),
          MESSAGES(StartCampaign, ResetCampaign, SaveData, MsgBoxYesButton_clicked));

// The two buttons exclude each other: a campaign with a stored state can be continued, one without
// can be started.
void CampaignSettingPanelController::showButtons() {
  const auto state = chosenCampaign().state();
  show(btnStart, !state);
  show(btnContinue, state.has_value());
  if (state) txt_Button_Continue->text = "CONTINUE\nDay " + toText(state->day);
}

void CampaignSettingPanelController::StartCampaign() {
  if (const auto outcome = chosenCampaign().outcome()) {
    MessageBoxCaller::notice(
        object(),
        fmt::format("You have {} this campaign!\nTap RESET CAMPAIGN to replay.",
                    outcome == CampaignSave::Outcome::Won ? "won" : "lost"),
        colors::kRed);
  } else if (campaignSelectItem) {
    // With no item selected nothing happens, so the loading panel does not come up without a
    // launch behind it.
    show(panelLoading, true);
    campaignSelectItem->StartCampaign();
  }
}

// Only asks; nothing is removed until the box reports a yes to the method below.
void CampaignSettingPanelController::ResetCampaign() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Are you sure to reset this campaign?", colors::kRed);
}

void CampaignSettingPanelController::MsgBoxYesButton_clicked() {
  // Must precede the refresh, which looks for the stored state and, finding none, offers the start
  // button again.
  chosenCampaign().reset();
  showButtons();
}

void CampaignSettingPanelController::SaveData() {
  if (campaignSelectItem) campaignSelectItem->SaveData();
}

}  // namespace skyrend
