/*
 * Copies the player's progress from the profile to the backend in timed steps, and from the
 * backend's record into the settings store. Other code raises static flags, which onFrame turns
 * into an upload or a download. An upload sets prevent_download_data for its whole run, so that
 * older backend values cannot overwrite what is being sent. Uploads and downloads meet only in the
 * key names, which must be the same on both sides. The flags are shared by all instances, and
 * myUpload_ tells which one has to clear them.
 */
#include "game/online/playfab_skr_lib.h"

#include "engine/core.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/playfab_lib.h"

namespace skyrend {
namespace {

constexpr float kPauseBetweenVehicles = 0.001f;  // s

void logFailure(const BackendError& error) { logWarning("backend: {}", error.report); }

using UserData = BackendClient::UserData;

enum class Kind { Integer, Float, Text };

/// Writes the record's value of that key into the settings store. A value that does not parse is
/// logged and skipped, so that one bad entry costs only itself.
void readKey(const BackendClient::UserData& record, const std::string& key, Kind kind) {
  const auto found = record.find(key);
  // A key that the record lacks leaves the stored value as it was.
  if (found == record.end()) return;
  const std::string& text = found->second;
  if (kind == Kind::Text) return CorvaCloud::SetString(key, text);
  if (kind == Kind::Float) {
    // With Kind::Float "7.5" is stored as 7.5; text such as "abc" gives no number and falls
    // through to the warning.
    if (const auto number = parseFloat(text)) return CorvaCloud::SetFloat(key, *number);
  } else if (const auto number = parseInt(text)) {
    return CorvaCloud::SetInt(key, *number);
  }
  logWarning("the backend's value of {} is not a number; it is skipped", key);
}

void readCareer(const BackendClient::UserData& record, GameCountry nation) {
  for (const auto& counter : Career::kCounters) {
    // The key is built just as in uploadCareer; a change to one must be made to the other, or the
    // counters no longer come back.
    readKey(record, Career::keyPrefix(nation) + counter.name, Kind::Integer);
  }
}

std::optional<GameCountry> selectedNation() {
  // Empty when the selected country's text names no GameCountry; uploadCareer then sends nothing.
  return enumNamed<GameCountry>(GlobalPilotProfile::selectedCountry);
}

}  // namespace

COMPONENT(PlayfabSKRLib, FIELDS(savingDataPanel, _upload_delay), MESSAGES(UploadAllData),
          UNSENT(DownloadAllData));
STATICS(PlayfabSKRLib, _downloadAllData, _uploadAllData, _uploadAllData_fast, prevent_download_data,
        uploading_data);

void PlayfabSKRLib::onStart() {
  if (savingDataPanel) savingDataPanel->setActive(false);
  playfablib = get<PlayfabLib>();
  if (!playfablib) logError("{} needs a PlayfabLib on its object", describe());
}

void PlayfabSKRLib::onFrame() {
  // A request made while an upload runs waits for its end: dropping it would let the next
  // download bring back what the running upload had already replaced.
  if (_uploadAllData_fast && !uploading_data) {
    // Cleared before the upload starts, so a request raised during the upload is kept as a new
    // one.
    _uploadAllData_fast = false;
    broadcast("UploadAllData", false);
  }
  if (_uploadAllData && !uploading_data) {
    _uploadAllData = false;
    broadcast("UploadAllData", true);
  }
  if (_downloadAllData) {
    _downloadAllData = false;
    // A download asked for during an upload is dropped, not kept for later as an upload request
    // is.
    if (!prevent_download_data) DownloadAllData();
  }
}

void PlayfabSKRLib::onDestroy() {
  // The routine ends with the component; its flags must not outlive it, or no upload or download
  // would ever run again.
  if (myUpload_) uploaded();
}

Routine PlayfabSKRLib::UploadAllData(bool full) {
  logInfo("Upload all data (full: {})", full);
  // At the default 0.2 s, a short upload sends progress after 0.4 s and the career after 0.8 s; a
  // full one sends them after 0.2 s and 0.4 s and then goes on.
  const float pause = full ? _upload_delay : 2 * _upload_delay;
  // Set before the first wait, so that no download can start or be applied between the steps.
  prevent_download_data = true;
  GlobalPilotProfile::_ReadDataFromPrefs();
  if (!Backend::client().signedIn() || !playfablib) {
    logInfo("Upload failed: not signed in");
    uploading_data = false;
    prevent_download_data = false;
    co_return;
  }
  uploading_data = true;
  myUpload_ = true;
  if (savingDataPanel) savingDataPanel->setActive(true);
  co_await seconds(pause);
  uploadProgress();
  co_await seconds(pause);
  uploadCareer();
  // A short upload ends here, without callsign, LikedFB and aircraft.
  if (!full) co_return uploaded();

  co_await seconds(pause);
  const std::string callsign = GlobalPilotProfile::profileCallsign;
  Backend::client().updateDisplayName(callsign);
  playfablib->UpdatePlayerData({{"profileCallsign", callsign}}, logFailure);
  co_await seconds(pause);
  playfablib->UpdatePlayerData({{"LikedFB", toText(CorvaCloud::GetFloat("LikedFB"))}}, logFailure);
  co_await seconds(pause);
  for (const StoreAircraft& code : AircraftLockUnlock::aircraftList()) {
    const std::string key = code + "_purchased";
    // A missing key counts as not owned and is sent as "0".
    const bool owned = CorvaCloud::HasKey(key) && CorvaCloud::GetInt(key) == 1;
    logInfo("Upload {} at {:.3f}", key, Clock::unscaled());
    playfablib->UpdatePlayerData({{key, owned ? "1" : "0"}}, logFailure);
    // Gives up control after each aircraft, so the requests are spread out and not all sent in one
    // go.
    co_await seconds(kPauseBetweenVehicles);
  }
  uploaded();
}

void PlayfabSKRLib::uploadProgress() {
  // One request carries all four values. applyDownload reads profileMaxG as a float and the other
  // three as integers.
  playfablib->UpdatePlayerData(
      {{"player_goldMedal_amount", toText(GlobalPilotProfile::player_goldMedal_amount)},
       {"player_silverMedal_amount", toText(GlobalPilotProfile::player_silverMedal_amount)},
       {"profileMaxG", toText(GlobalPilotProfile::profileMaxG)},
       {"player_gold_conversion_limit", toText(GlobalPilotProfile::player_gold_conversion_limit)}},
      logFailure);
}

void PlayfabSKRLib::uploadCareer() {
  // Only the selected nation's career is sent, while applyDownload reads all five.
  const auto nation = selectedNation();
  if (!nation) return;
  logInfo("Save {} Data", GlobalPilotProfile::selectedCountry);
  const Career& career = GlobalPilotProfile::career(*nation);
  UserData changes;
  for (const auto& counter : Career::kCounters) {
    changes[Career::keyPrefix(*nation) + counter.name] = toText(career.*counter.value);
  }
  playfablib->UpdatePlayerData(changes, logFailure);
}

// Ends an upload for the short run, the full run and onDestroy alike. It marks that the sending is
// over, not that the backend has accepted it: a refusal may still reach logFailure later.
void PlayfabSKRLib::uploaded() {
  if (savingDataPanel) savingDataPanel->setActive(false);
  logInfo("Upload all data complete");
  myUpload_ = false;
  uploading_data = false;
  prevent_download_data = false;
}

void PlayfabSKRLib::DownloadAllData() {
  // Without a sign-in the profile is read from local data alone.
  if (!Backend::client().signedIn() || !playfablib) return GlobalPilotProfile::_ReadDataFromPrefs();
  const Ref<PlayfabSKRLib> self = this;
  playfablib->GetPlayerData(
      [self](const UserData& record) {
        if (self) self->applyDownload(record);
      },
      logFailure);
}

void PlayfabSKRLib::applyDownload(const UserData& record) {
  // Tested again, since an upload may have begun between the request in onFrame and this answer.
  if (prevent_download_data) return logInfo("Download ignored: newer data is being saved");
  logInfo("Player data downloaded");
  for (const StoreAircraft& code : AircraftLockUnlock::aircraftList()) {
    for (const char* suffix : {"", "_purchased", "_Engine", "_Misc", "_Weapon"}) {
      readKey(record, code + suffix, Kind::Integer);
    }
  }
  readCareer(record, GameCountry::USA);
  readKey(record, "profileMaxG", Kind::Float);
  readCareer(record, GameCountry::BRITISH);
  readKey(record, "player_gold_conversion_limit", Kind::Integer);
  readCareer(record, GameCountry::GERMAN);
  readKey(record, "player_goldMedal_amount", Kind::Integer);
  readCareer(record, GameCountry::JAPAN);
  readKey(record, "player_silverMedal_amount", Kind::Integer);
  readCareer(record, GameCountry::SOVIET);
  readKey(record, "LikedFB", Kind::Float);
  readKey(record, "profileCallsign", Kind::Text);
  // Must come last: readKey writes only to the settings store, and this brings the new values into
  // the profile.
  GlobalPilotProfile::_ReadDataFromPrefs();
}

}  // namespace skyrend
