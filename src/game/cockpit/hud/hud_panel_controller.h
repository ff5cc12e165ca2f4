#pragma once

#include "engine/core.h"

namespace skyrend {

/// Shows the difficulty's set of HUD pieces, and keeps the two reticles over the points of the
/// world that the gunsight and the lead or bomb computer hand it.
class HUDPanel_controller final : public Component {
 public:
  std::vector<Ref<Object>> ArcadeModeHUDs, HistoricModeHUDs, RealisticModeHUDs;
  Ref<Object> white_Rectile, red_Rectile;      ///< anchored at the canvas's centre
  Ref<Object> white_Rectile_driver_transform;  ///< where the guns point
  Ref<Object> red_Rectile_driver_transform;    ///< where to aim

 private:
  void onCreate() override;
  void onLateFrame() override;
};

}  // namespace skyrend
