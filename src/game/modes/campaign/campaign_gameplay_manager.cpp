/*
 * Keeps a campaign's remaining units and calendar in step with the stored record during a battle.
 * At the start it restores the record, or makes one from the totals, and puts the date into the
 * sky's clock, which holds it from then on. Kill messages lower the counts and save at once, while
 * a timer also saves the passing time. Each frame the counts and the date are written to the
 * panel, once one is found. Ending the campaign stores the outcome and leaves the battle after a
 * delay.
 */
#include "game/modes/campaign/campaign_gameplay_manager.h"

#include "engine/ui/slider.h"
#include "game/core/layers.h"
#include "game/core/show.h"
#include "game/modes/campaign/campaign_panel_manager.h"
#include "game/modes/campaign/campaign_select_item_control.h"
#include "game/modes/offline_launch.h"
#include "game/world/sky/sun_moon_controller.h"

namespace skyrend {
namespace {

constexpr float kAutoSavePeriod = 60;  // s
constexpr float kQuitDelay = 10;       // s

using Campaign = CampaignGameplayManager;
using Panel = CampaignPanelManager;

/// One kind of unit of one side.
struct Force {
  // The total belongs to the manager, but the count is a member of the base that the manager
  // shares with the stored record, so one row can address the count in both.
  int Campaign::*total;
  int CampaignForces::*count;
  Ref<Bar> Panel::*bar;
  Ref<Text> Panel::*figure;
};

// Setting up, restoring and drawing all loop over this table; a force without a row here would be
// neither filled, limited nor shown. Its array size has to grow with the rows.
constexpr std::array<Force, 10> kForces{{
    {&Campaign::allies_air_total, &Campaign::allies_air_count, &Panel::sld_Allies_fighter,
     &Panel::txt_Allies_fighter},
    {&Campaign::allies_bomber_total, &Campaign::allies_bomber_count, &Panel::sld_Allies_bomber,
     &Panel::txt_Allies_bomber},
    {&Campaign::allies_ground_total, &Campaign::allies_ground_count, &Panel::sld_Allies_ground,
     &Panel::txt_Allies_ground},
    {&Campaign::allies_naval_total, &Campaign::allies_naval_count, &Panel::sld_Allies_naval,
     &Panel::txt_Allies_naval},
    {&Campaign::allies_building_total, &Campaign::allies_building_count,
     &Panel::sld_Allies_building, &Panel::txt_Allies_building},
    {&Campaign::axis_air_total, &Campaign::axis_air_count, &Panel::sld_Axis_fighter,
     &Panel::txt_Axis_fighter},
    {&Campaign::axis_bomber_total, &Campaign::axis_bomber_count, &Panel::sld_Axis_bomber,
     &Panel::txt_Axis_bomber},
    {&Campaign::axis_ground_total, &Campaign::axis_ground_count, &Panel::sld_Axis_ground,
     &Panel::txt_Axis_ground},
    {&Campaign::axis_naval_total, &Campaign::axis_naval_count, &Panel::sld_Axis_naval,
     &Panel::txt_Axis_naval},
    {&Campaign::axis_building_total, &Campaign::axis_building_count, &Panel::sld_Axis_building,
     &Panel::txt_Axis_building},
}};

}  // namespace

// It starts before the spawners that ask it what is left.
COMPONENT(CampaignGameplayManager,
          FIELDS(allies_air_total, allies_bomber_total, allies_ground_total, allies_naval_total,
                 allies_building_total, axis_air_total, axis_bomber_total, axis_ground_total,
                 axis_naval_total, axis_building_total, allies_winning_condition,
                 axis_winning_condition),
          FIELDS(allies_air_count, allies_bomber_count, allies_ground_count, allies_naval_count,
                 allies_building_count, axis_air_count, axis_bomber_count, axis_ground_count,
                 axis_naval_count, axis_building_count),
          MESSAGES(LoadData, SaveData, AutoSave_1min, QuitGame, AIR_kill, BOMBER_kill, GND_kill,
                   NAV_kill, BUILDING_kill),
          ORDER(-5));

// The order matters: loading needs the save made from the chosen id, and restoring writes into the
// sky's clock.
void CampaignGameplayManager::onStart() {
  save_ = CampaignSave(CampaignSelectItemControl::selected_campaign_id);
  sunMoonController = Scene::first<SunMoonController>();
  LoadData();
  repeat("AutoSave_1min", kAutoSavePeriod, kAutoSavePeriod);
}

float CampaignGameplayManager::day() const { return sunMoonController->day; }

void CampaignGameplayManager::LoadData() {
  if (const auto state = save_.state()) {
    logInfo("Load campaign data from disk");
    restore(*state);
  } else {
    logInfo("Init campaign data from scratch");
    InitData();
  }
}

// Starts with full strength on the record's default date, day 1 at 6:00. The save comes after
// restoring because it reads the date back from the clock.
void CampaignGameplayManager::InitData() {
  CampaignGameplayData fresh;
  for (const Force& force : kForces) fresh.*force.count = this->*force.total;
  restore(fresh);
  SaveData();
}

void CampaignGameplayManager::restore(const CampaignGameplayData& state) {
  for (const Force& force : kForces) {
    const int total = this->*force.total;
    // With a total of 40, a stored 55 becomes 40 and a stored -3 becomes 0. An unused force has a
    // total of -1, so the lower limit drops to -1 too: the limits stay in order and the count
    // stays -1.
    this->*force.count = std::clamp(state.*force.count, std::min(total, 0), total);
  }
  sunMoonController->day = state.day;
  sunMoonController->hour = state.hour;
  sunMoonController->minute = state.minute;
  sunMoonController->ActivateCampaignClock();
}

void CampaignGameplayManager::SaveData() {
  const SunMoonController& clock = *sunMoonController;
  // Only the forces part of the manager is copied into the record; the date comes from the clock,
  // since the manager keeps none of its own.
  save_.store(CampaignGameplayData{*this, clock.day, clock.hour, clock.minute});
}

// The test for more than zero stops a count at 0 and leaves an unused force at -1. Saving on every
// kill means a loss survives even if the battle is left before the next timed save.
void CampaignGameplayManager::countOff(int side, int& allies, int& axis) {
  if (side == kAllies && allies > 0) --allies;
  if (side == kAxis && axis > 0) --axis;
  SaveData();
}

void CampaignGameplayManager::onFrame() {
  // The panel may appear later than this component, so the search repeats each frame until it
  // succeeds, and the buttons are shown at that moment.
  if (!panelManager) {
    panelManager = Scene::first<CampaignPanelManager>();
    if (!panelManager) return;
    show(panelManager->button_Campaign, true);
    show(panelManager->button_Campaign2, true);
  }
  UpdateUI();
}

void CampaignGameplayManager::UpdateUI() {
  const CampaignPanelManager& panel = *panelManager;
  for (const Force& force : kForces) {
    const int total = this->*force.total;
    // The bar takes the share that is left: 30 of 40 gives 0.75.
    const int count = this->*force.count;
    (panel.*force.bar)->value = static_cast<float>(count) / static_cast<float>(total);
    show(panel.*force.bar, total != kUnused);
    (panel.*force.figure)->text = fmt::format("({})", count);
  }
  panel.txt_Allies_objectives->text = "Objectives:\n\n" + allies_winning_condition;
  panel.txt_Axis_objectives->text = "Objectives:\n\n" + axis_winning_condition;
  panel.txtDay->text = "DAY " + toText(day());
  // No clock shows a sixtieth minute.
  panel.txtTime->text = fmt::format("{:02}:{:02}", roundToInt(sunMoonController->hour),
                                    std::min(roundToInt(sunMoonController->minute), 59));
}

void CampaignGameplayManager::EndCampaign(const std::string& text, CampaignSave::Outcome outcome) {
  // Stored before the delay, so the result stands even if the player leaves while the text is
  // showing.
  save_.store(outcome);
  sendUp("showText", text);
  callAfter("QuitGame", kQuitDelay);
}

void CampaignGameplayManager::QuitGame() {
  // A victory check that repeats during the delay can call for the end again and queue another
  // quit, so pending ones are cancelled before leaving.
  cancel("QuitGame");
  leaveBattle(object(), true);
}

}  // namespace skyrend
