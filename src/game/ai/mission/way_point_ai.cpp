/*
 * Registers the waypoint's fields with the engine, and SetTeamID as its one message.
 */
#include "game/ai/mission/way_point_ai.h"

namespace skyrend {

COMPONENT(WayPoint_AI, FIELDS(waypointAction, NextWP, targetSpeed, index, teamID),
          MESSAGES(SetTeamID));

}  // namespace skyrend
