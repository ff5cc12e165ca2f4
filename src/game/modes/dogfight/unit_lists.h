#pragma once

#include "engine/core.h"
#include "game/ai/spawning/ai_unit_lib.h"

namespace skyrend {

class Add_AI_PanelController;
class Button;
class InstantDogfightPanelController;
class Text;

/// A row for one type of aircraft: on offer, where it asks how many to add, or in a side's list,
/// where it asks whether to go.
class AIUnitItemController final : public Component {
 public:
  Ref<Add_AI_PanelController> add_AI_Panel_Controller;
  Ref<InstantDogfightPanelController> instantDogfightController;
  Ref<Text> unitItemName;
  AIUnit unit = AIUnit::US_B24;
  std::string type;       ///< as AIUnitLib names it
  std::string country;    ///< likewise
  int index = 0;          ///< in its side's list
  bool friendly = false;  ///< that list is the Allies'

  /// A shown copy of this row at the end of the list.
  AIUnitItemController& copyFor(AIUnit shownUnit, Object& list) const;

 private:
  void ButtonAdd_click();
  void MsgBoxOKInputButton_clicked(const std::string& quantity);
  void ButtonRemove_click();
  void MsgBoxYesButton_clicked();
  void ApplyFilter(const std::string& filter);
};

/// Offers the aircraft that one side may add, with filters by country and type.
class Add_AI_PanelController final : public Component {
 public:
  Ref<InstantDogfightPanelController> instantDogfightController;
  std::vector<AIUnit> side1_Units;  ///< those that cannot be flown here are left out
  std::vector<AIUnit> side2_Units;
  Ref<AIUnitItemController> row;  ///< inactive, and outside the list
  Ref<Object> tContent;
  Ref<Button> btnUSA, btnUK, btnSOVIET, btnNAZI, btnJAP, btnFighter, btnBomber;

  void load_Allies_Unit();
  void load_Axis_Unit();
  /// An empty filter shows all.
  void btnFilter_Country_Click(const std::string& filter);
  void btnFilter_Type_Click(const std::string& filter);
  void add_AI_Unit(AIUnit unit, int quantity);

 private:
  /// By the text that each filters for.
  std::map<std::string, Ref<Button>> filterButtons() const;
  void ResetFilters();
  void load_Units(const std::vector<AIUnit>& units);

  bool forAllies_ = true;
  std::string lastCountryFilter;
};

}  // namespace skyrend
