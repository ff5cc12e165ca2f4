#pragma once

#include "game/ai/mission/way_point_ai.h"
#include "game/ai/spawning/ai_group_spawn_net.h"

namespace skyrend {

struct RoutePoint {
  Vec3 position;  ///< in the spawner's axes
  WP_ACTION action = WP_ACTION::NONE;
};

/// A spawner at that place above the sea's origin, whose units start there at once and fly the
/// route as a ring.
AIGroupSpawnNET& addAiGroup(const std::string& team, AIUnit unit, int quantity, Vec3 place,
                            float heading, const std::vector<RoutePoint>& route);

}  // namespace skyrend
