#pragma once

#include "engine/core.h"

namespace skyrend {

enum class WP_ACTION {
  NONE,
  BOMB,    ///< bombers attack it
  PATROL,  ///< fighters begin to look for a fight once they head for it
  END,     ///< whoever reaches it leaves the battle
};

/// One point of a group's route: a trigger on the waypoint layer, passed in the direction in which
/// it points. The last of a route is home.
class WayPoint_AI final : public Component {
 public:
  WP_ACTION waypointAction = WP_ACTION::NONE;
  Ref<WayPoint_AI> NextWP;
  float targetSpeed = 200;  ///< m/s on the way to it
  int index = 0;            ///< its position in the route
  std::string teamID;

  void SetTeamID(const std::string& team) { teamID = team; }
};

}  // namespace skyrend
