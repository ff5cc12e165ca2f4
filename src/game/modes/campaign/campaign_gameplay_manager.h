#pragma once

#include "engine/core.h"

namespace skyrend {

/// The state of a campaign.
class CampaignGameplayManager final : public Component {
 public:
  // What each side has left.
  int allies_air_count = 0, allies_bomber_count = 0, allies_ground_count = 0;
  int allies_naval_count = 0, allies_building_count = 0;
  int axis_air_count = 0, axis_bomber_count = 0, axis_ground_count = 0;
  int axis_naval_count = 0, axis_building_count = 0;
};

}  // namespace skyrend
