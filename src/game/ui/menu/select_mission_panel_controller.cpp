/*
 * Fills two lists, the theatres and the missions of the chosen theatre, with one button row for
 * each entry. A theatre row carries its index to ItemTheaterSelect, which rebuilds the mission
 * list. A mission row carries its object to choose, which reports it and then hides this panel,
 * unless the row has a handler of its own.
 */
#include "game/ui/menu/select_mission_panel_controller.h"

#include "engine/core.h"
#include "engine/ui/button.h"
#include "game/core/rows.h"
#include "game/modes/online/create_mission_panel_controller.h"
#include "game/modes/online/mc_mission_info.h"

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
  // An index outside the list leaves the missions on show as they are.
  if (item_id < 0 || item_id >= std::ssize(theaters)) return;
  removeRows(*tViewMissionContent);
  for (Object* mission : theaters[item_id]->children()) {
    if (!mission->activeSelf()) continue;
    const Ref<MC_MissionInfo> info = mission->get<MC_MissionInfo>();
    addRow(*tViewMissionContent, info ? info->name : mission->name(), "choose", mission);
  }
}

void SelectMissionPanelController::choose(Ref<Object> mission) {
  onMissionChosen(mission);
  object().setActive(false);
}

void SelectMissionPanelController::addRow(Object& list, const std::string& caption, Name method,
                                          const Value& argument) {
  Object& made = row.instantiate(&list);
  Button& button = *made.get<Button>();
  button.text = caption;
  // A co-op mission's row chooses it for the create-mission panel, which also hides the list.
  const Ref<roomItemMissionPanelController> missionRow = made.get<roomItemMissionPanelController>();
  // This is null when the argument yields no mission info, and the click then goes to the method
  // that the caller named. A row handles its own click only if it has the co-op component as well.
  const Ref<MC_MissionInfo> info = argument.to<Ref<MC_MissionInfo>>().value_or(nullptr);
  if (missionRow && info) {
    missionRow->missionInfo = info;
    button.onClick.add(*missionRow, "ItemClick");
    return;
  }
  button.onClick.add(*this, method, argument);
}

}  // namespace skyrend
