/*
 * Lets the player add aircraft to a side and take them out again. Opening the offer for a side
 * remembers that side and builds a row per available type. A row asks for a number and passes it
 * to add_AI_Unit, which checks the total and hands the entry to the dogfight panel. Rows in a
 * side's list use the same class, but ask for confirmation and then remove their entry by index.
 */
#include "game/modes/dogfight/unit_lists.h"

#include "engine/ui/button.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/rows.h"
#include "game/core/show.h"
#include "game/modes/dogfight/instant_dogfight_panel_controller.h"

namespace skyrend {
namespace {

// Taken from the panel so that a number accepted here also passes the check on the saved lists.
constexpr int kMostInAnEntry = InstantDogfightPanelController::max_num_spawn_allow;
constexpr int kMostInAll = InstantDogfightPanelController::max_total_num_allow;
constexpr int kDigits = 2;

}  // namespace

COMPONENT(AIUnitItemController,
          FIELDS(add_AI_Panel_Controller, instantDogfightController, unitItemName),
          MESSAGES(ButtonAdd_click, MsgBoxOKInputButton_clicked, ButtonRemove_click,
                   MsgBoxYesButton_clicked, ApplyFilter));

AIUnitItemController& AIUnitItemController::copyFor(AIUnit shownUnit, Object& list) const {
  const std::string code(enumName(shownUnit));
  AIUnitItemController& row = *object().clone(&list).get<AIUnitItemController>();
  row.unit = shownUnit;
  row.type = AIUnitLib::GetUnitType(code);
  row.country = AIUnitLib::GetUnitCountry(code);
  row.unitItemName->text = AircraftLockUnlock::GetPlayerDisplayName(code);
  row.unitItemName->icon = row.type == "BOMBER" ? "bomber" : "plane";
  row.object().setName(object().name() + " " + code);
  // Shown last, once its fields and text are filled in. The changes go to the copy, so the pattern
  // can be cloned again.
  row.object().setActive(true);
  return row;
}

void AIUnitItemController::ButtonAdd_click() {
  MessageBoxCaller::prompt(object(),
                           fmt::format("How many [ {} ] to be added?\nEnter a number from 1 to {}",
                                       unitItemName->text, kMostInAnEntry),
                           kDigits, MessageBoxCaller::Entry::Integer, colors::kGreen);
}

void AIUnitItemController::MsgBoxOKInputButton_clicked(const std::string& quantity) {
  // Text that is no number counts as 0, which falls outside the range and leads to the notice, as
  // 5 does.
  const int count = parseInt(quantity).value_or(0);
  if (count >= 1 && count <= kMostInAnEntry) {
    return add_AI_Panel_Controller->add_AI_Unit(unit, count);
  }
  MessageBoxCaller::notice(object(),
                           fmt::format("Please enter a number between 1 to {}!", kMostInAnEntry),
                           colors::kRed);
}

void AIUnitItemController::ButtonRemove_click() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        fmt::format("Remove [{}] ?", unitItemName->text), colors::kRed);
}

void AIUnitItemController::MsgBoxYesButton_clicked() {
  instantDogfightController->RemoveAISpawn(friendly, index);
}

void AIUnitItemController::ApplyFilter(const std::string& filter) {
  object().setActive(contains(country, filter) || contains(type, filter));
}

COMPONENT(Add_AI_PanelController,
          FIELDS(instantDogfightController, side1_Units, side2_Units, row, tContent, btnUSA, btnUK,
                 btnSOVIET, btnNAZI, btnJAP, btnFighter, btnBomber),
          MESSAGES(load_Allies_Unit, load_Axis_Unit, btnFilter_Country_Click,
                   btnFilter_Type_Click));

// The keys have to match the country and type names from AIUnitLib: load_Units looks them up with
// at(), which throws for a name that is not here.
std::map<std::string, Ref<Button>> Add_AI_PanelController::filterButtons() const {
  return {{"US", btnUSA},    {"UK", btnUK},           {"SOVIET", btnSOVIET}, {"NAZI", btnNAZI},
          {"JAPAN", btnJAP}, {"FIGHTER", btnFighter}, {"BOMBER", btnBomber}};
}

void Add_AI_PanelController::load_Allies_Unit() {
  forAllies_ = true;
  load_Units(side1_Units);
}

void Add_AI_PanelController::load_Axis_Unit() {
  forAllies_ = false;
  load_Units(side2_Units);
}

void Add_AI_PanelController::ResetFilters() {
  // Otherwise a type filter would bring back the country chosen for the side shown before.
  lastCountryFilter.clear();
  for (const auto& [filter, button] : filterButtons()) {
    button->selected = false;
    show(button, false);
  }
}

void Add_AI_PanelController::load_Units(const std::vector<AIUnit>& units) {
  ResetFilters();
  removeRows(*tContent);
  const auto buttons = filterButtons();
  for (const AIUnit unit : units) {
    if (!AIUnitLib::isAvailable(unit)) continue;
    const AIUnitItemController& offer = row->copyFor(unit, *tContent);
    show(buttons.at(offer.country), true);
    show(buttons.at(offer.type), true);
  }
}

void Add_AI_PanelController::btnFilter_Country_Click(const std::string& filter) {
  lastCountryFilter = filter;
  for (const auto& [text, button] : filterButtons()) button->selected = text == filter;
  // The rows are shown again before the filter narrows them, as an earlier one may have hidden
  // some. Doomed rows stay hidden although they are still children.
  for (Object* offer : tContent->children()) offer->setActive(!offer->doomed());
  if (!filter.empty()) tContent->broadcast("ApplyFilter", filter);
}

void Add_AI_PanelController::btnFilter_Type_Click(const std::string& filter) {
  if (filter.empty()) return;
  // Runs the country filter again to undo an earlier type filter, so that a change from FIGHTER to
  // BOMBER does not start from the fighters alone.
  btnFilter_Country_Click(lastCountryFilter);
  for (const auto& [text, button] : filterButtons()) button->selected |= text == filter;
  tContent->broadcast("ApplyFilter", filter);
}

void Add_AI_PanelController::add_AI_Unit(AIUnit unit, int quantity) {
  const int listed = InstantDogfightPanelController::Count_Total_ai();
  const bool fits = listed + quantity <= kMostInAll;
  if (fits) {
    instantDogfightController->AddNewAISpawn(forAllies_, unit, quantity);
  } else {
    MessageBoxCaller::notice(
        object(), fmt::format("Sorry!\nTotal number of AI cannot be more than: {}", kMostInAll),
        colors::kRed);
  }
  // With 18 listed, 3 more are refused but the panel stays open for a smaller number. With 20
  // listed nothing more fits, so it closes.
  if (fits || listed >= kMostInAll) object().setActive(false);
}

}  // namespace skyrend
