#pragma once

#include <memory>

#include "engine/core.h"
#include "game/core/kinds.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {

class Texture;

/// One co-op mission on offer: what the host flies, where and when.
class MC_MissionInfo final : public Component {
 public:
  std::string name;  ///< also what the create-mission panel remembers
  std::string description;
  std::shared_ptr<Texture> image;
  TerrainID map = TerrainID::None;
  std::string mission_name;  ///< the mission template
  StoreAircraft main_player_equipment;
  AircraftType player_type = AircraftType::land_fighter;
  int player_team_id = 1;
  int player_engine_id = 0;
  int player_loadout_id = 0;
  int start_hour = 12;
  int start_min = 0;
};

}  // namespace skyrend
