/*
 * Asks the web service for the copy kept under a player id, waits for the answer frame by frame,
 * and swaps the settings store only once the whole reply has parsed. The pilot profile is then
 * reloaded, and a save is requested twice: at once and again after a short delay.
 */
#include "game/online/game_center_auto_data_restore.h"

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/corva_cloud_api_access.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"

namespace skyrend {
namespace {

constexpr float kSecondSaveDelay = 5;  // s

}  // namespace

COMPONENT(GameCenterAutoDataRestore,
          MESSAGES(RestoreGameDataPlayerID, LateSaveAfterRestore, ShowMessageBox_OK));

Routine GameCenterAutoDataRestore::RestoreGameDataPlayerID(std::string playerId) {
  logInfo("Restoring by the platform's player id");
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return;
  const WebRequest request = api->RestorePlayerAccountDataPlayerID(playerId);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) co_return logWarning("the restore failed: {}", request.error());
  // An empty reply and a malformed one both end in RestoreFailed with the store untouched; a
  // request error is logged without that broadcast.
  if (request.text().empty()) co_return static_cast<void>(broadcast("RestoreFailed"));
  const auto copy = RestoreReply::parse(request.text());
  if (!copy) co_return static_cast<void>(broadcast("RestoreFailed"));

  CorvaCloudDataSaveRestoreManager::replaceStore(*copy, false);
  // Has to come after the replacement, or the profile would be loaded from the old store.
  GlobalPilotProfile::_LoadSettings();
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK, "Data restored successfully.",
                        colors::kRed);
  LateSaveAfterRestore();
  callAfter("LateSaveAfterRestore", kSecondSaveDelay);
}

void GameCenterAutoDataRestore::LateSaveAfterRestore() {
  sendUp(CorvaCloudAPIAccess::SaveTransactionData, std::string("Save after restore"));
}

}  // namespace skyrend
