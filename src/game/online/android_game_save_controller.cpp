/*
 * Registers the snapshot hooks with the component system; showing the snapshots only writes a line
 * to the log.
 */
#include "game/online/android_game_save_controller.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(AndroidGameSaveController,
          MESSAGES(SaveGameData, ShowSnapshots, _authenticationSucceededEvent),
          UNSENT(LoadGameData));

void AndroidGameSaveController::ShowSnapshots() { logInfo("Showing the saved-game snapshots"); }

}  // namespace skyrend
