#include "game/online/android_game_save_controller.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(AndroidGameSaveController,
          MESSAGES(SaveGameData, LoadGameData, ShowSnapshots, _authenticationSucceededEvent));

void AndroidGameSaveController::ShowSnapshots() { logInfo("Showing the saved-game snapshots"); }

}  // namespace skyrend
