/*
 * Builds scene objects for a mission as its components are created: one replaces the map's start
 * places for a side, the other turns a list of legs into a spawn spot and a closed chain of
 * waypoints for the spawner beside it.
 */
#include "game/modes/missions/mission_layout.h"

#include "game/ai/spawning/ai_group_spawn_net.h"
#include "game/core/global.h"
#include "game/core/kinds.h"

namespace skyrend {

COMPONENT(PlayerStart, FIELDS(side, loadout));

void PlayerStart::onCreate() {
  using enum AircraftType;
  if (loadout) Global::loadoutConfigID = *loadout;
  // The map's spots are collected before the new ones below get the same tag, so the loop cannot
  // switch those off.
  const auto mapSpots = Scene::allTagged("spawnSpot");
  for (const AircraftType type : {land_fighter, carrier_fighter, bomber, heavy_bomber}) {
    const std::string name = fmt::format("side_{}_hard_{}", side, enumName(type));
    for (const Ref<Object> spot : mapSpots) {
      if (spot->name() == name) spot->setActive(false);
    }
    object().addChild(name).setTag("spawnSpot");
  }
}

COMPONENT(FlightPlan, FIELDS(legs, speed));

void FlightPlan::onCreate() {
  AIGroupSpawnNET& spawner = *get<AIGroupSpawnNET>();
  const Vec3 start = object().position();
  const auto heading = [](Vec3 from, Vec3 to) { return lookRotation(horizontal(to - from)); };
  // For an empty list legs.at(0) throws here, before route.back() below could be called on an
  // empty route.
  spawner.tSpawnSpots = {object().addChild("Start", {}, heading({}, legs.at(0).to))};

  std::vector<Ref<WayPoint_AI>>& route = spawner.wayPoints;
  Vec3 previous;
  for (const Leg& leg : legs) {
    // Offsets count from the object, not from the leg before: 1000 m and then 3000 m along one
    // axis lie 2000 m apart.
    WayPoint_AI& waypoint = *Template::get("ai/Waypoint")
                                 .instantiate(start + leg.to, heading(previous, leg.to), &object())
                                 .get<WayPoint_AI>();
    waypoint.waypointAction = leg.action;
    waypoint.targetSpeed = speed;
    waypoint.index = static_cast<int>(route.size());
    if (!route.empty()) route.back()->NextWP = waypoint;
    route.emplace_back(waypoint);
    previous = leg.to;
  }
  route.back()->NextWP = route.front();
}

}  // namespace skyrend
