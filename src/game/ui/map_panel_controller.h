#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// The texts beside the tactical map.
class MapPanelController final : public Component {
 public:
  static inline std::string strMapObjective, strObjectiveCompletion, strObjectiveBonus;
  static inline std::string strMissionTimelapse, strRefuelBonus, strTotalReceivedBonus;

  static void UpdateTotalReceivedBonus();
};

}  // namespace skyrend
