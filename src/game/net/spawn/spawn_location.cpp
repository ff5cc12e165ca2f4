/*
 * Registers spawn locations and bases, and updates whether a location is usable when a base
 * changes hands.
 */
#include "game/net/spawn/spawn_location.h"

namespace skyrend {

COMPONENT(SpawnLocation,
          FIELDS(locationName, spawnSpotNamePrefix, spawnType, team_id, hideFromMap,
                 owner_condition_bases_id, isAct, ownerHealthText),
          MESSAGES(SetOwnerHealth, OnBaseChangeOnwer));
COMPONENT(BaseOwnership, FIELDS(baseID, ownerTeamID));
COMPONENT(SpawnSpotScript);

Routine SpawnLocation::OnBaseChangeOnwer() {
  co_await seconds(2);
  const auto bases = Scene::all<BaseOwnership>();
  // One held base is enough: with ids 3 and 7 and only 7 held, isAct goes false, then true. Ids
  // without a base in the scene leave it as it was.
  for (const int id : owner_condition_bases_id) {
    const auto base = std::ranges::find(bases, id, [](auto each) { return each->baseID; });
    if (base == bases.end()) continue;
    isAct = (*base)->ownerTeamID == team_id;
    if (isAct) break;
  }
}

}  // namespace skyrend
