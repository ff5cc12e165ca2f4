#pragma once

#include "engine/core.h"
#include "game/core/kinds.h"
#include "game/core/layers.h"

namespace skyrend {

/// On each map: loads the battle's mission below it, and then has the player spawned.
class MissionLoader final : public Component {
 public:
  std::string missionPrefabPath = "MainPrefabs/Missions/";
  std::string terrainName;                         ///< as players know it
  std::string defaultMissionName = "Free_Flight";  ///< what the mission "default" means here
  bool restrictAirpower = false;                   ///< the battle's hangar offers no aircraft
  GameCountry side_1_Country = GameCountry::USA;
  std::vector<GameCountry> side_1_Countries;  ///< further nations of that side
  GameCountry side_2_Country = GameCountry::JAPAN;
  std::vector<GameCountry> side_2_Countries;

 private:
  void onStart() override;
  void StartLoadMission();
  void SlowStart() { sendUp("SpawnPlayerNow"); }
};

}  // namespace skyrend
