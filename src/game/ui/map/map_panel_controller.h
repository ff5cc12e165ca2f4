#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class Text;

/// The mission texts beside the tactical map. The game modes write them.
class MapPanelController final : public Component {
 public:
  static inline std::string strMapObjective;
  static inline std::string strObjectiveCompletion;
  static inline std::string strObjectiveBonus;
  static inline std::string strRefuelBonus;
  static inline std::string strMissionTimelapse;
  static inline std::string strTotalReceivedBonus;

  static void Clear();
  static void UpdateTotalReceivedBonus();

  Ref<Text> txtObjectives;

 private:
  void onFrame() override;
};

}  // namespace skyrend
