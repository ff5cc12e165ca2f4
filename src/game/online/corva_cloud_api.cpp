/*
 * Builds the requests that the game sends to its own web service, joining a base address, a script
 * path and named fields, and hands each back while it may still be running. onCreate fills in the
 * base address, so it must run before the first builder is called. The two transaction records
 * share a header of player, device and balances; the full one adds the text of the mirror tables,
 * after reading the saved keys so that they are in it. The newest entry sent by Leaderboard_Add is
 * kept in a static, so that a reader of the board can wait for it.
 */
#include "game/online/corva_cloud_api.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/global.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/store/global_security.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"
#include "game/online/game_center_controller.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/military_unit_manager.h"
#include "game/online/online_services.h"

namespace skyrend {
namespace {

using Fields = WebRequest::Fields;

// The path is appended as it stands, so it must not begin with a slash: the base address already
// ends in one.
std::string at(std::string_view path) { return CorvaCloudAPI::URL + std::string(path); }

// Both LeaderboardAddData and Leaderboard_Add send these fields, so a name changed here changes
// both requests. The names are the service's and not always the struct's: friendly_kill goes out
// as "friendly".
Fields leaderboardFields(const LeaderboardEntry& entry) {
  return {{"playerID", entry.player_id},
          {"teamID", entry.team_id},
          {"callsign", entry.callsign},
          {"airkill", toText(entry.airkill)},
          {"groundkill", toText(entry.groundkill)},
          {"navalkill", toText(entry.navalkill)},
          {"death", toText(entry.death)},
          {"bailout", toText(entry.bailout)},
          {"victory", toText(entry.victory)},
          {"friendly", toText(entry.friendly_kill)},
          {"rescue", toText(entry.rescue)},
          {"score", toText(entry.score)}};
}

/// The start of every transaction record: who, what and the balances.
Fields recordHeader(const std::string& callsign, const std::string& info) {
  // The balances are the ones the profile holds in memory at the time of the call. "gold" and "xp"
  // are the record's names for the gold and silver medal amounts.
  return {{"playerID", GameCenterController::LoadPlayerID()},
          {"callsign", callsign},
          {"info", info},
          {"gold", toText(GlobalPilotProfile::player_goldMedal_amount)},
          {"xp", toText(GlobalPilotProfile::player_silverMedal_amount)},
          {"limit", toText(GlobalPilotProfile::player_gold_conversion_limit)},
          {"version", Global::gameVersion},
          {"device", Device::model()},
          {"deviceid", GlobalSecurity::DeviceID()}};
}

/// Reads once the keys that every copy must hold, which puts them in the mirror tables.
void touchSavedKeys() {
  // The getter has to match the type a key is written with: "LikedFB" is read as a float because
  // the like reward stores it with SetFloat. Keys that the store lacks are skipped, so no default
  // is read for them.
  if (CorvaCloud::HasKey("GameReviewed")) CorvaCloud::GetString("GameReviewed");
  if (CorvaCloud::HasKey("LikedFB")) CorvaCloud::GetFloat("LikedFB");
  if (CorvaCloud::HasKey("WelcomeTutorialFinished")) CorvaCloud::GetInt("WelcomeTutorialFinished");
  for (const StoreAircraft& code : AircraftLockUnlock::aircraftList()) {
    // Six keys for each aircraft, the empty suffix giving the bare code. The suffix is joined
    // without a separator, so a code "X" gives "X", "Xloadout_save", "X_purchased" and so on.
    for (const char* suffix : {"", "loadout_save", "_purchased", "_Engine", "_Misc", "_Weapon"}) {
      const std::string key = code + suffix;
      if (CorvaCloud::HasKey(key)) CorvaCloud::GetInt(key);
    }
  }
}

}  // namespace

COMPONENT(CorvaCloudAPI);
STATICS(CorvaCloudAPI, URL, GeneralInfoName);

void CorvaCloudAPI::onCreate() {
  // A base address that is already set is kept, as when a later scene creates another instance.
  // With no configured address URL stays empty instead of becoming a lone "/".
  if (URL.empty() && !OnlineServices::address().empty()) URL = OnlineServices::address() + "/";
}

Ref<CorvaCloudAPI> CorvaCloudAPI::find() {
  // The result can be null, so a caller has to test it before building a request.
  const Ref<CorvaCloudAPI> found = Scene::first<CorvaCloudAPI>(Search::All);
  if (!found) logError("the scene has no CorvaCloudAPI");
  return found;
}

WebRequest CorvaCloudAPI::CheckCallsign(const std::string& callsign) const {
  return WebRequest::get(at("DeviceCallsignCheck.php"), {{"callsign", callsign}});
}

WebRequest CorvaCloudAPI::DeviceRegister(const std::string& callsign, const std::string& email,
                                         const std::string& password) const {
  // The field is Device::id() passed through StringEnc, while the transaction records carry
  // GlobalSecurity::DeviceID(). Do not take one for the other.
  return WebRequest::get(at("DeviceRegister.php"),
                         {{"deviceID", GlobalSecurity::StringEnc(Device::id())},
                          {"callsign", callsign},
                          {"email", email},
                          {"password", password}});
}

WebRequest CorvaCloudAPI::DeviceRestore(const std::string& email,
                                        const std::string& password) const {
  // The id is the e-mail followed directly by the password, passed through StringEnc as one text,
  // so the order of the two matters. The path brings its own "?&", which is why the query is built
  // here and the whole goes to getAddress.
  return WebRequest::getAddress(
      at("DeviceRestore.php?&") +
      WebRequest::query({{"id", GlobalSecurity::StringEnc(email + password)}}));
}

WebRequest CorvaCloudAPI::ServerTime() const { return WebRequest::getAddress(at("Time.php")); }

WebRequest CorvaCloudAPI::ClaimPromoCode(const std::string& code) const {
  return WebRequest::get(at("PromoCodeClaim.php"), {{"code", code}});
}

WebRequest CorvaCloudAPI::GetVersionCode() const {
  // With the default name the key asked for is "WW2_SKR_VersionCode".
  return WebRequest::get(at("GetGeneralInfo.php"), {{"key", GeneralInfoName + "_VersionCode"}});
}

WebRequest CorvaCloudAPI::SetKeyValueData(const std::string& id, const std::string& value,
                                          const std::string& type) const {
  return WebRequest::get(at("KeyValueSet.php"), {{"id", id}, {"value", value}, {"type", type}});
}

WebRequest CorvaCloudAPI::GetKeyValueData(const std::string& id) const {
  return WebRequest::get(at("KeyValueGet.php"), {{"id", id}});
}

WebRequest CorvaCloudAPI::SaveTransactionData(const std::string& callsign,
                                              const std::string& info) const {
  logInfo("++++++++++++++++++++ SAVING GAME DATA WEB ++++++++++++++++++++++++++++");
  // This has to come before the tableText calls below, which take the tables as they are at that
  // moment: a saved key that nothing had read or written since they were last emptied would be
  // missing from the record.
  touchSavedKeys();
  const std::string email = LoginSKRAccountPanelController::ReadLocallySavedEmail();
  using Tables = CorvaCloudDataSaveRestoreManager;
  Fields form = recordHeader(callsign, info);
  form.insert(form.end(), {{"data_string", tableText(Tables::dataTable_String)},
                           {"data_float", tableText(Tables::dataTable_Float)},
                           {"data_int", tableText(Tables::dataTable_Int)},
                           {"email", email}});
  // The tables hold every mirrored setting, so they travel in the body of a POST. The short record
  // has no tables and goes out as a query.
  return WebRequest::postForm(at("SaveTransactionDataPost.php"), form);
}

WebRequest CorvaCloudAPI::SaveTransactionDataShort(const std::string& callsign,
                                                   const std::string& info) const {
  // No tables are sent here, so the saved keys need not be read first.
  Fields query = recordHeader(callsign, info);
  query.emplace_back("email", LoginSKRAccountPanelController::ReadLocallySavedEmail());
  return WebRequest::get(at("SaveTransactionDataShort.php"), query);
}

WebRequest CorvaCloudAPI::RegisterCallsign(const std::string& callsign) const {
  return WebRequest::get(at("RegisterCallsign.php"), {{"callsign", callsign}});
}

WebRequest CorvaCloudAPI::ChangeCallsign(const std::string& old_callsign,
                                         const std::string& new_callsign) const {
  return WebRequest::get(at("ChangeCallsign.php"),
                         {{"old_callsign", old_callsign}, {"new_callsign", new_callsign}});
}

// RestoreGameData comes here with GlobalSecurity::DeviceID() as its restore code. The next two
// builders look the copy up by the fields device_id and player_id instead.
WebRequest CorvaCloudAPI::RestorePlayerAccountData1(const std::string& restoreCode) const {
  return WebRequest::get(at("RestorePlayerAccountData1.php"), {{"restore_code", restoreCode}});
}

WebRequest CorvaCloudAPI::RestorePlayerAccountData(const std::string& device_id) const {
  return WebRequest::get(at("RestorePlayerAccountData.php"), {{"device_id", device_id}});
}

WebRequest CorvaCloudAPI::RestorePlayerAccountDataPlayerID(const std::string& player_id) const {
  return WebRequest::get(at("RestorePlayerAccountDataPlayerID.php"), {{"player_id", player_id}});
}

WebRequest CorvaCloudAPI::AccountEmailCheck(const std::string& email) const {
  return WebRequest::get(at("AccountEmailCheck.php"), {{"email", email}});
}

// The addresses of these two carry ids, so the log names only the path.
WebRequest CorvaCloudAPI::LeaderboardListSinglePlayer(const std::string& player_id) const {
  logInfo("Leaderboard request: {}", at("LeaderboardSinglePlayer.php"));
  return WebRequest::get(at("LeaderboardSinglePlayer.php"), {{"playerID", player_id}});
}

WebRequest CorvaCloudAPI::LeaderboardAddData(const LeaderboardEntry& entry) const {
  logInfo("Leaderboard request: {}", at("LeaderboardAddData.php"));
  // This request is not kept in lastLeaderboardEntry_, so leaderboardEntryPending() says nothing
  // about an entry sent this way.
  return WebRequest::get(at("LeaderboardAddData.php"), leaderboardFields(entry));
}

WebRequest CorvaCloudAPI::Leaderboard_Add(const LeaderboardEntry& entry) const {
  // An entry that is turned away leaves lastLeaderboardEntry_ as it was, so the pending test still
  // speaks of the one before it.
  if (entry.player_id.empty()) return {};
  // The static and the caller get the same request. A further entry replaces it, so only the
  // newest one is waited for.
  lastLeaderboardEntry_ = WebRequest::get(at("Leaderboard/Add.php"), leaderboardFields(entry));
  return lastLeaderboardEntry_;
}

void CorvaCloudAPI::addSquadronScore(int score) const {
  // The score does not go to this class's address but is handed on to MilitaryUnitManager. The
  // method is here because BattleRecords, through which battles are recorded, asks for it.
  MilitaryUnitManager::addBattleScore(score);
}

WebRequest CorvaCloudAPI::Leaderboard_Get(const std::string& player_id) const {
  return WebRequest::get(at("Leaderboard/Get.php"), {{"playerID", player_id}});
}

}  // namespace skyrend
