/*
 * Brings the aircraft listed on the panel into the battle, group by group. The choices come from
 * the panel's static members, so they have to be set before this component is created. It first
 * sets the height and speed of the battle; then a routine spawns the Allies and, after them, the
 * Axis. Each group flies its own copy of its side's route.
 */
#include "game/modes/dogfight/instant_dogfight_main_game_play.h"

#include "game/ai/mission/way_point_ai.h"
#include "game/core/sea_level.h"
#include "game/modes/dogfight/instant_dogfight_panel_controller.h"

namespace skyrend {
namespace {

using Chosen = InstantDogfightPanelController;

constexpr float kSpeedPerHeight = 0.0215f;  // m/s for each metre
constexpr float kSlowestRoute = 100;        // m/s
constexpr float kFirstGroupDelay = 5;       // s
constexpr float kUnitInterval = 1;          // s
constexpr float kGroupInterval = 4;         // s

}  // namespace

COMPONENT(InstantDogfightMainGamePlay,
          FIELDS(tSide1_Spawnspots, tSide2_Spawnspots, waypoints_side1, waypoints_side2,
                 tBattleCenter, waypointSpeed),
          MESSAGES(SlowStart));

void InstantDogfightMainGamePlay::onCreate() {
  tBattleCenter->setPosition(seaLevelOrigin() + kUp * Chosen::gameAltitude);
  // At 2000 m the product is 43 m/s, so the floor of 100 applies; at 6000 m it is 129.
  waypointSpeed = std::max(Chosen::gameAltitude * kSpeedPerHeight, kSlowestRoute);
}

Routine InstantDogfightMainGamePlay::SlowStart() {
  co_await seconds(kFirstGroupDelay);
  co_await spawnSide("Allies_", Chosen::alliesList, tSide1_Spawnspots, waypoints_side1);
  co_await spawnSide("Axis_", Chosen::axisList, tSide2_Spawnspots, waypoints_side2);
}

// Takes its parameters by value because the routine is suspended between units, and a reference
// could outlive what it names. Allied groups of 3 and 1 take 3 + 4 + 1 + 4 = 12 s, which the Axis
// wait out.
Routine InstantDogfightMainGamePlay::spawnSide(std::string prefix, std::vector<AISpawn> groups,
                                               Spots spots, Route route) {
  if (spots.empty()) co_return;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string teamID = prefix + toText(Clock::now());
    const Route ownRoute = SpawnWaypoint(teamID, route);
    for (int made = 0; made < groups[i].count; ++made) {
      // With 3 spots the fourth group, i = 3, starts from spot 0 again. The check for no spots
      // above keeps the remainder from dividing by zero.
      SpawnAIUnit(groups[i], *spots[i % spots.size()], teamID, Chosen::ai_skill_level, ownRoute);
      co_await seconds(kUnitInterval);
    }
    co_await seconds(kGroupInterval);
  }
}

InstantDogfightMainGamePlay::Route InstantDogfightMainGamePlay::SpawnWaypoint(
    const std::string& teamID, const Route& originals) {
  Route ring;
  for (const Ref<WayPoint_AI> waypoint : originals) {
    const Object& original = waypoint->object();
    Object& copy = original.clone(original.position(), original.rotation(), &object());
    copy.setName(original.name() + "_" + teamID);
    copy.setActive(true);
    copy.send("SetTeamID", teamID);
    ring.push_back(copy.get<WayPoint_AI>());
  }
  // The links need the finished ring: of 3 waypoints the last leads back to the first, and a
  // single one leads to itself.
  for (std::size_t i = 0; i < ring.size(); ++i) {
    ring[i]->NextWP = ring[(i + 1) % ring.size()];
    ring[i]->targetSpeed = waypointSpeed;
  }
  return ring;
}

void InstantDogfightMainGamePlay::SpawnAIUnit(AISpawn ai, const Object& spawnSpot,
                                              const std::string& teamID, float skillFactor,
                                              const Route& waypoints) {
  Object& unit = Template::get(AIUnitLib::GetPrefabPath(enumName(ai.aiUnit)))
                     .instantiate(spawnSpot.position(), spawnSpot.rotation(), &object());
  unit.setName(unit.name() + toText(++spawned_));
  unit.broadcastRequired("SetWaypoints", waypoints);
  unit.broadcastRequired("SetTeamID", teamID);
  unit.broadcastRequired("SetSkillLevel", skillFactor);
}

}  // namespace skyrend
