#pragma once

#include "engine/scene/component.h"
#include "game/core/tactical_map.h"

namespace skyrend {

class Text;

/// Shows the mission texts beside the tactical map.
class MapPanelController final : public MissionTextsPanel, public MissionTexts {
 public:
  Ref<Text> txtObjectives;

 private:
  void onFrame() override;
};

}  // namespace skyrend
