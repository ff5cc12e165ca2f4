#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// What each side has left; -1 for a kind that the campaign does not use.
struct CampaignForces {
  int allies_air_count = 0;
  int allies_bomber_count = 0;
  int allies_ground_count = 0;
  int allies_naval_count = 0;
  int allies_building_count = 0;
  int axis_air_count = 0;
  int axis_bomber_count = 0;
  int axis_ground_count = 0;
  int axis_naval_count = 0;
  int axis_building_count = 0;
};

/// A running campaign as its spawners see it: they make no unit of a kind that a side has lost.
class CampaignStrength : public Component {
 public:
  virtual const CampaignForces& forcesLeft() const = 0;
};

/// The campaign's set-up that scales the computer's groups, chosen on its panel.
struct CampaignScale {
  static inline int AI_max_count_factor = 0;  ///< scales the groups that spawners make
};

}  // namespace skyrend
