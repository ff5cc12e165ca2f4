/*
 * Uploads the mirror tables to the e-mail account service when their digest changes, and writes
 * the account's saved tables back into the settings store on loading. With autosave on, Check runs
 * every 2 s and does its work only while there is an access token. SaveData notes in the
 * preferences whether the upload succeeded, and LoadData skips the download after a failed one, so
 * that an older copy does not replace newer local data. Unless the download request fails,
 * LoadData ends by loading the profile and opening the menu.
 */
#include "game/online/corva_cloud_data_storage_manager.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/settings/global_game_play.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/store/global_security.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"
#include "game/online/skr_account_www.h"

namespace skyrend {
namespace {

constexpr float kCheckPeriod = 2;  // s
constexpr const char* kSucceededKey = "SKRSaveDataSucceed";

// Reading a key through the store enters it in the mirror tables, so the upload that follows also
// holds saved keys that nothing else has used since the tables were emptied.
void touchSavedKeys() {
  if (CorvaCloud::HasKey("AccountLinked")) CorvaCloud::GetFloat("AccountLinked");
  if (CorvaCloud::HasKey("WelcomeTutorialFinished")) CorvaCloud::GetInt("WelcomeTutorialFinished");
  for (const StoreAircraft& code : AircraftLockUnlock::aircraftList()) {
    for (const char* suffix : {"", "loadout_save", "_purchased", "_Engine", "_Misc", "_Weapon"}) {
      const std::string key = code + suffix;
      if (CorvaCloud::HasKey(key)) CorvaCloud::GetInt(key);
    }
  }
}

/// Each part of a saved copy, the pairs of one table: "{a=1, b=2}". An empty part holds none.
std::vector<std::pair<std::string, std::string>> pairsOf(std::string_view part) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const std::size_t first = part.find_first_not_of("{}");
  // Nothing but braces, as in "{}", or no text at all: the table was empty.
  if (first == std::string_view::npos) return pairs;
  // For "{a=1, b=2}" first is 1 and the last character kept is at 8, so 8 characters remain: "a=1,
  // b=2".
  part = part.substr(first, part.find_last_not_of("{}") - first + 1);
  for (const std::string& piece : split(part, ',')) {
    const auto fields = split(piece, '=');
    // A piece without "=" has no value and is dropped, which also covers the empty piece after a
    // trailing comma.
    if (fields.size() < 2) continue;
    // Trimming removes the space after each comma; otherwise the second key above would be " b".
    pairs.emplace_back(trimmed(fields[0]), trimmed(fields[1]));
  }
  return pairs;
}

}  // namespace

COMPONENT(CorvaCloudDataStorageManager, FIELDS(enableAutoSave),
          MESSAGES(Check, SaveData, LoadData, MsgBoxOKButton_clicked));

void CorvaCloudDataStorageManager::onStart() {
  if (enableAutoSave) repeat("Check", kCheckPeriod, kCheckPeriod);
}

std::string CorvaCloudDataStorageManager::tablesDigest() {
  using Tables = CorvaCloudDataSaveRestoreManager;
  // The order of the tables here matters only in that it stays the same from one check to the
  // next.
  return GlobalSecurity::Md5Sum(tableText(Tables::dataTable_String) +
                                tableText(Tables::dataTable_Int) +
                                tableText(Tables::dataTable_Float));
}

void CorvaCloudDataStorageManager::Check() {
  // Without an account there is nothing to save to, and the service would only sign it out.
  if (access_token.empty()) return;
  // prev_checksum starts out empty, so the first check with an account uploads even if nothing has
  // changed since the start.
  const std::string digest = tablesDigest();
  if (digest != prev_checksum) broadcast("SaveData");
  prev_checksum = digest;
}

Routine CorvaCloudDataStorageManager::SaveData() {
  touchSavedKeys();
  // The token is copied because the static one can change during the frames of waiting, and the
  // reply must be compared with the token that was sent.
  const std::string token = access_token;
  const WebRequest request = SKRAccountWWW::AccountSaveData(token);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    MessageBoxCaller::notice(object(), "Failed to save game data!\n" + request.error());
    co_return Preferences::setInt(kSucceededKey, 0);
  }
  // An empty reply is taken to mean that the service no longer accepts the token, so the account
  // is signed out here too.
  if (request.text().empty()) {
    Preferences::setInt(kSucceededKey, 0);
    co_return signOut();
  }
  // The service confirms a save by sending the token back. Other text is its error message, which
  // the player is shown below.
  if (request.text() == token) {
    Preferences::setInt(kSucceededKey, 1);
    co_return logInfo("Save successfully!");
  }
  Preferences::setInt(kSucceededKey, 0);
  logInfo("Save failed!");
  MessageBoxCaller::notice(object(), "Failed to save game data!\n" + request.text());
}

void CorvaCloudDataStorageManager::signOut() {
  // With the token gone, Check returns early, so no further upload starts until the next sign-in.
  // OK in the box leads back to the intro.
  access_token.clear();
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                        "Your account has been signed out!");
}

void CorvaCloudDataStorageManager::MsgBoxOKButton_clicked() { Scene::load("intro"); }

void CorvaCloudDataStorageManager::loadProfileAndMenu() {
  // Both loads come before the scene change, so that the menu opens on the values just written to
  // the store.
  GlobalGamePlay::_LoadSettings();
  GlobalPilotProfile::_LoadSettings();
  Scene::load("MainUI");
}

bool CorvaCloudDataStorageManager::applyDownload(const std::string& reply) {
  const auto parts = split(reply, '~');
  // The parts are integers, floats and texts, in that order: "{a=1}~{b=2.5}~{c=x}". With fewer
  // than three, nothing has been written yet when this returns.
  if (parts.size() < 3) return false;
  for (const auto& [key, value] : pairsOf(parts[0])) {
    // A value that does not parse is passed over alone: the key keeps its local value and the rest
    // are still written.
    if (const auto number = parseInt(value)) {
      CorvaCloud::SetInt(key, *number);
    } else {
      logWarning("the saved value of {} is not a whole number; it is skipped", key);
    }
  }
  for (const auto& [key, value] : pairsOf(parts[1])) {
    if (const auto number = parseFloat(value)) {
      CorvaCloud::SetFloat(key, *number);
    } else {
      logWarning("the saved value of {} is not a number; it is skipped", key);
    }
  }
  for (const auto& [key, value] : pairsOf(parts[2])) CorvaCloud::SetString(key, value);
  return true;
}

Routine CorvaCloudDataStorageManager::LoadData() {
  // Only a mark that exists and is 0 counts as a failed save. Without the has() test, a device
  // that never saved could be taken for one.
  if (Preferences::has(kSucceededKey) && Preferences::getInt(kSucceededKey) == 0) {
    co_return loadProfileAndMenu();
  }
  const WebRequest request = SKRAccountWWW::AccountLoadData(access_token);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    MessageBoxCaller::notice(object(), "Failed to load game data!\n" + request.error());
    logWarning("the account's data did not load: {}", request.error());
    // This path does not open the menu; the objects above are told and decide what follows.
    co_return static_cast<void>(sendUp("AccountLoadFailed"));
  }
  // An empty reply is no fault: applyDownload is not called, and the menu opens on the local data.
  if (!request.text().empty() && !applyDownload(request.text())) {
    logWarning("the account's saved data is not in its form; the local data is kept");
  }
  loadProfileAndMenu();
}

}  // namespace skyrend
