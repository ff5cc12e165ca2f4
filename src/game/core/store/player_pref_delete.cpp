/*
 * Looks at the flag each frame and lowers it before wiping, so one setting causes one wipe.
 */
#include "game/core/store/player_pref_delete.h"

#include "engine/core.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {

COMPONENT(PlayerPrefDelete, FIELDS(playerprefDelete));

void PlayerPrefDelete::onFrame() {
  if (std::exchange(playerprefDelete, false)) CorvaCloud::DeleteAll();
}

}  // namespace skyrend
