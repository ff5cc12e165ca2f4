#include "game/ui/menu/select_mission_panel_controller.h"

#include "engine/core.h"
#include "engine/ui/button.h"
#include "game/core/rows.h"

namespace skyrend {

COMPONENT(SelectMissionPanelController,
          FIELDS(theaters, row, tViewTheaterContent, tViewMissionContent, onMissionChosen),
          MESSAGES(ItemTheaterSelect, choose));

void SelectMissionPanelController::onCreate() {
  removeRows(*tViewTheaterContent);
  for (int i = 0; i < std::ssize(theaters); ++i) {
    addRow(*tViewTheaterContent, theaters[i]->name(), "ItemTheaterSelect", i);
  }
}

void SelectMissionPanelController::ItemTheaterSelect(int item_id) {
  if (item_id < 0 || item_id >= std::ssize(theaters)) return;
  removeRows(*tViewMissionContent);
  for (Object* mission : theaters[item_id]->children()) {
    if (mission->activeSelf()) addRow(*tViewMissionContent, mission->name(), "choose", mission);
  }
}

void SelectMissionPanelController::choose(Ref<Object> mission) {
  onMissionChosen(mission);
  object().setActive(false);
}

void SelectMissionPanelController::addRow(Object& list, const std::string& caption, Name method,
                                          const Value& argument) {
  Button& button = *row.instantiate(&list).get<Button>();
  button.text = caption;
  button.onClick.add(*this, method, argument);
}

}  // namespace skyrend
