#pragma once

#include <vector>

#include "engine/content/binding.h"
#include "engine/content/template.h"
#include "game/core/menu_panels.h"

namespace skyrend {

/// The co-op missions by theatre. A theatre is an object with one child for each mission; both are
/// listed under their objects' names.
class SelectMissionPanelController final : public MissionList {
 public:
  std::vector<Ref<Object>> theaters;
  Template row;  ///< with a Button
  Ref<Object> tViewTheaterContent;
  Ref<Object> tViewMissionContent;
  Binding onMissionChosen;  ///< with the mission's object

  void ItemTheaterSelect(int item_id);

 private:
  void onCreate() override;
  void choose(Ref<Object> mission);
  void addRow(Object& list, const std::string& caption, Name method, const Value& argument);
};

}  // namespace skyrend
