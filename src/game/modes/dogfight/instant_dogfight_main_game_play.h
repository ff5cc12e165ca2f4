#pragma once

#include "engine/core.h"
#include "game/modes/dogfight/dogfight_selection.h"

namespace skyrend {

class WayPoint_AI;

/// The instant dogfight's mission: brings in the groups that the player listed, one after another.
/// They fight by themselves, and the battle lasts until the player leaves it.
class InstantDogfightMainGamePlay final : public Component {
 public:
  using Route = std::vector<Ref<WayPoint_AI>>;
  using Spots = std::vector<Ref<Object>>;

  Spots tSide1_Spawnspots;  ///< each group takes the next
  Spots tSide2_Spawnspots;
  Route waypoints_side1;  ///< inactive: each group flies round a copy
  Route waypoints_side2;
  Ref<Object> tBattleCenter;  ///< is raised to the chosen height, with all below it
  float waypointSpeed = 100;  ///< m/s

 private:
  void onCreate() override;
  void onStart() override { broadcast("SlowStart"); }
  Routine SlowStart();
  Routine spawnSide(std::string prefix, std::vector<AISpawn> groups, Spots spots, Route route);
  Route SpawnWaypoint(const std::string& teamID, const Route& originals);
  void SpawnAIUnit(AISpawn ai, const Object& spawnSpot, const std::string& teamID,
                   float skillFactor, const Route& waypoints);

  int spawned_ = 0;
};

}  // namespace skyrend
