#pragma once

#include "engine/core.h"

namespace skyrend {

class SimRadar;

/// Hands each group of turrets the radar's targets in its sector. A list of further groups is
/// served only where its sector also has the single group.
class GunGroupManager final : public Component {
 public:
  Ref<SimRadar> simRadar;
  Ref<Object> gunGroup360, gunGroup_Front, gunGroup_Right, gunGroup_Left, gunGroup_Rear;
  std::vector<Ref<Object>> gunGroups360, gunGroups_Front, gunGroups_Right, gunGroups_Left,
      gunGroups_Rear;

  void RadarUpdate();
};

}  // namespace skyrend
