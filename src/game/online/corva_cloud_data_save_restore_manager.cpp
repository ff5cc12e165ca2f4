/*
 * Replaces the local settings store with the copy that the web service returns, and tells the
 * player the result. The button asks for confirmation, and Yes broadcasts RestoreGameData, which
 * downloads and parses the copy, swaps the store, reloads the profile and asks for a new record. A
 * repeated check then holds the success message back until the PlayFab upload has ended. Failures
 * are all found before the swap, so they leave the local data as it was.
 */
#include "game/online/corva_cloud_data_save_restore_manager.h"

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/settings/global_game_play.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/store/global_security.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/corva_cloud_api_access.h"
#include "game/online/game_center_controller.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/playfab_skr_lib.h"

namespace skyrend {
namespace {

constexpr float kFirstUploadCheck = 5;   // s
constexpr float kUploadCheckPeriod = 2;  // s

void logMarked(std::string_view line) { logInfo("**********\n{}\n**********", line); }

}  // namespace

// First, or it would drop what others read from the store at their own creation.
COMPONENT(CorvaCloudDataSaveRestoreManager, FIELDS(emptyTablesOnCreation),
          MESSAGES(btnAutoRestore_click, MsgBoxYesButton_clicked, MsgBoxNoButton_clicked,
                   MsgBoxOKButton_clicked, RestoreGameData, RestoreFailed,
                   CheckPlayFabUploadFinish),
          ORDER(-100));
STATICS(CorvaCloudDataSaveRestoreManager, didFreshStarted, didRestoreFromCorvaCloud);

void CorvaCloudDataSaveRestoreManager::onCreate() {
  if (emptyTablesOnCreation) clearTables();
}

void CorvaCloudDataSaveRestoreManager::replaceStore(const RestoreReply& copy, bool keepEmailLogin) {
  // What is to survive is copied out first, because DeleteAll wipes it. Without keepEmailLogin the
  // sign-in is neither looked up nor written back.
  const bool hadEmailLogin =
      keepEmailLogin && LoginSKRAccountPanelController::IsSavedEmailPasswordLocally();
  const std::string email = LoginSKRAccountPanelController::ReadLocallySavedEmail();
  const std::string password = LoginSKRAccountPanelController::ReadLocallySavedPassword();
  const std::string playerId = GameCenterController::playerID;
  CorvaCloud::DeleteAll();
  // The tables would still hold the wiped keys, and the next copy would carry them back.
  clearTables();
  // Each write also enters its key in the tables just emptied, so they end up matching the new
  // store.
  for (const auto& [key, value] : copy.integers) CorvaCloud::SetInt(key, value);
  for (const auto& [key, value] : copy.floats) CorvaCloud::SetFloat(key, value);
  for (const auto& [key, value] : copy.texts) CorvaCloud::SetString(key, value);
  GlobalGamePlay::_LoadSettings();
  // The sign-in and the player id are written after the copy, so this device's values win over any
  // that the copy brought.
  if (hadEmailLogin) LoginSKRAccountPanelController::SaveEmailPasswordLocally(email, password);
  GameCenterController::SavePlayerID(playerId);
}

void CorvaCloudDataSaveRestoreManager::btnAutoRestore_click() {
  MessageBoxCaller::ask(
      object(), MessageBoxCaller::MessageBoxYESNO,
      "Are you sure to perform Restore Data?\nYour current data will be replaced!", colors::kRed);
}

void CorvaCloudDataSaveRestoreManager::MsgBoxYesButton_clicked() {
  // The device id serves as the restore code.
  broadcast("RestoreGameData", GlobalSecurity::DeviceID());
}

// No and OK both reload the current scene, so after a restore the menu is built again from the new
// data.
void CorvaCloudDataSaveRestoreManager::MsgBoxNoButton_clicked() { Scene::load(Scene::name()); }

void CorvaCloudDataSaveRestoreManager::MsgBoxOKButton_clicked() { Scene::load(Scene::name()); }

Routine CorvaCloudDataSaveRestoreManager::RestoreGameData(std::string restoreCode) {
  MessageBoxCaller::notice(object(), "Data Restore could take up to 5 minutes to complete.",
                           colors::kRed);
  logMarked("START DATA RESTORE");
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return RestoreFailed();
  const WebRequest request = api->RestorePlayerAccountData1(restoreCode);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    logWarning("the restore failed: {}", request.error());
    co_return RestoreFailed();
  }
  // An empty reply is not an error: the request worked but brought no copy. If a player id is
  // known, it is broadcast for a second try by that id; otherwise the restore ends as failed.
  if (request.text().empty()) {
    logMarked("No data restore");
    if (!GameCenterController::playerID.empty()) {
      co_return static_cast<void>(
          broadcast("RestoreGameDataPlayerID", GameCenterController::LoadPlayerID()));
    }
    co_return RestoreFailed();
  }
  logMarked("receive data restore");
  const auto copy = RestoreReply::parse(request.text());
  // Parsing comes before replaceStore, so a reply that cannot be read never costs the player the
  // local data.
  if (!copy) {
    logMarked("Failed to parse data from web");
    co_return RestoreFailed();
  }
  replaceStore(*copy, true);
  didRestoreFromCorvaCloud = true;
  // The profile has to be read from the new store before it is saved. The other way round would
  // write the old balances over the restored ones.
  GlobalPilotProfile::_ReadDataFromPrefs();
  GlobalPilotProfile::SaveSettings(false);
  logMarked("Data restore done");
  sendUp(CorvaCloudAPIAccess::SaveTransactionData, std::string("Save after restore"));
  // The checks come 5 s from now and then every 2 s, so an upload that ends after 6 s is reported
  // at 7 s.
  repeat("CheckPlayFabUploadFinish", kFirstUploadCheck, kUploadCheckPeriod);
}

void CorvaCloudDataSaveRestoreManager::CheckPlayFabUploadFinish() {
  if (PlayfabSKRLib::uploading_data) return;
  // Without this the success message would come back with each further check.
  cancel("CheckPlayFabUploadFinish");
  logMarked("START DATA RESTORE FINISH");
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK, " Data restored successfully.",
                        colors::kRed);
}

void CorvaCloudDataSaveRestoreManager::RestoreFailed() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                        "Auto Data Restore Failed!\nPlease contact support using Contact Support "
                        "button for more help.",
                        colors::kRed);
}

}  // namespace skyrend
