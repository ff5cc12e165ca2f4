/*
 * Builds a spawner that is its own spawn spot, with one child waypoint for each point of the
 * route, linked into a ring.
 */
#include "support/ai_group.h"

#include "game/core/sea_level.h"

namespace skyrend {

AIGroupSpawnNET& addAiGroup(const std::string& team, AIUnit unit, int quantity, Vec3 place,
                            float heading, const std::vector<RoutePoint>& route) {
  Object& object = Scene::create(team);
  object.setPose(seaLevelOrigin() + place, fromEuler(0, heading, 0));
  object.setParent(Scene::findTagged("FlightEnvironment"));
  auto& group = object.add<AIGroupSpawnNET>();
  group.aiUnit = unit;
  group.quantity = quantity;
  group.firstSpawnDelay = 0;
  group.tSpawnSpots = {object};

  Vec3 from;
  for (const auto& [position, action] : route) {
    Object& point = Template::get("ai/Waypoint").instantiate(&object);
    // Faces along the leg that leads here: exchange yields the previous position while it stores
    // this one.
    point.setLocalPose(position, lookRotation(position - std::exchange(from, position)));
    const Ref<WayPoint_AI> waypoint = point.get<WayPoint_AI>();
    waypoint->waypointAction = action;
    waypoint->index = static_cast<int>(group.wayPoints.size());
    if (!group.wayPoints.empty()) group.wayPoints.back()->NextWP = waypoint;
    group.wayPoints.push_back(waypoint);
    // Closes the ring for now; the next pass overwrites this link. Of A, B and C, B first leads
    // back to A, then on to C, and C to A. A lone waypoint leads to itself.
    waypoint->NextWP = group.wayPoints.front();
  }
  return group;
}

}  // namespace skyrend
