#pragma once

#include "engine/core.h"
#include "game/core/kinds.h"
#include "game/core/layers.h"

namespace skyrend {

/// A place on the map that a player may choose to start from. Its spots are the objects tagged
/// "spawnSpot" whose names begin with its prefix.
class SpawnLocation final : public Component {
 public:
  std::string locationName = "Location Name";
  std::string spawnSpotNamePrefix;  ///< holds "airstart" for a start in the air
  AircraftType spawnType = AircraftType::land_fighter;
  int team_id = kAllies;
  bool hideFromMap = false;
  std::vector<int> owner_condition_bases_id;  ///< it is usable while its side holds one of these
  bool isAct = true;                          ///< usable now
  std::string ownerHealthText;

 private:
  void SetOwnerHealth(const std::string& text) { ownerHealthText = text; }
  Routine OnBaseChangeOnwer();
};

/// Who holds a base that can be captured.
class BaseOwnership : public Component {
 public:
  int baseID = 0;
  int ownerTeamID = kNoSide;
};

/// Marks a spawn spot.
class SpawnSpotScript final : public Component {};

}  // namespace skyrend
