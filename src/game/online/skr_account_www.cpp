/*
 * Builds the web requests of the e-mail account service and returns them to the caller, who waits
 * for the reply and reads it. Each address is a script name appended to a base that is worked out
 * on first use and then kept in URL. Saving is the one request with more to it: it gathers the
 * profile's values and the three settings tables and adds a hash over the token and the tables.
 */
#include "game/online/skr_account_www.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/global.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/global_security.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"
#include "game/online/online_services.h"

namespace skyrend {
namespace {

std::string at(std::string_view path) { return SKRAccountWWW::baseAddress() + std::string(path); }

}  // namespace

std::string SKRAccountWWW::baseAddress() {
  // An address that is not known yet leaves URL empty, so the next call tries again; once filled,
  // or set from outside, URL is no longer derived. The trailing "/" is needed because at() joins
  // the script name without adding one.
  if (URL.empty() && !OnlineServices::address().empty()) {
    URL = OnlineServices::address() + "/account/";
  }
  return URL;
}

std::string SKRAccountWWW::secret() {
  // A setting that is absent gives an empty string instead of reading text from an empty node.
  const Node& value = ContentFiles::read("settings")["services"]["accountSecret"];
  return value ? value.text() : std::string();
}

std::string SKRAccountWWW::checkValue(const std::string& accessToken, const std::string& strings,
                                      const std::string& floats, const std::string& integers) {
  // The parts are joined without separators in this fixed order. The service can only arrive at
  // the same digest with the same order and the same salt, so neither can change on one side
  // alone.
  return GlobalSecurity::Sha256(accessToken + strings + floats + integers + secret());
}

WebRequest SKRAccountWWW::AccountFindCallsign(const std::string& callsign) {
  // Lower case makes the search independent of how the player typed the callsign: "Ace" and "ACE"
  // ask for the same name.
  return WebRequest::get(at("AccountFindCallsign.php"), {{"callsign", toLower(callsign)}});
}

WebRequest SKRAccountWWW::AccountEmailCheck(const std::string& email) {
  return WebRequest::get(at("AccountEmailCheck.php"), {{"email", toLower(email)}});
}

WebRequest SKRAccountWWW::AccountSignUp(const std::string& email, const std::string& passwordHash) {
  // Sign-up and sign-in both lower the address, so an account made as "Jo@Mail" is also found as
  // "jo@mail". The hash goes out exactly as given; both calls therefore need it made in the same
  // way.
  return WebRequest::get(at("AccountSignUp.php"),
                         {{"email", toLower(email)}, {"password", passwordHash}});
}

WebRequest SKRAccountWWW::AccountSignIn(const std::string& email, const std::string& passwordHash) {
  return WebRequest::get(at("AccountSignIn.php"),
                         {{"email", toLower(email)}, {"password", passwordHash}});
}

WebRequest SKRAccountWWW::AccountSaveData(const std::string& accessToken) {
  using Tables = CorvaCloudDataSaveRestoreManager;
  // Each table is turned into text once and kept, so that the strings sent and the strings hashed
  // for "check" are identical. Building them a second time could give a different digest if a
  // setting changed in between.
  const std::string strings = tableText(Tables::dataTable_String);
  const std::string floats = tableText(Tables::dataTable_Float);
  const std::string integers = tableText(Tables::dataTable_Int);
  // The parameter names are the service's and differ from the local ones: "xp" carries the silver
  // medal amount and "gold" the gold medal amount.
  return WebRequest::get(at("AccountSaveData.php"),
                         {{"access_token", accessToken},
                          {"callsign", GlobalPilotProfile::profileCallsign},
                          {"gold", toText(GlobalPilotProfile::player_goldMedal_amount)},
                          {"xp", toText(GlobalPilotProfile::player_silverMedal_amount)},
                          {"limit", toText(GlobalPilotProfile::player_gold_conversion_limit)},
                          {"version", Global::gameVersion},
                          {"device", Device::model()},
                          {"deviceid", GlobalSecurity::DeviceID()},
                          {"data_string", strings},
                          {"data_float", floats},
                          {"data_int", integers},
                          {"check", checkValue(accessToken, strings, floats, integers)}});
}

WebRequest SKRAccountWWW::AccountLoadData(const std::string& accessToken) {
  return WebRequest::get(at("AccountLoadData.php"), {{"access_token", accessToken}});
}

WebRequest SKRAccountWWW::AccountForgotPassword(const std::string& email) {
  return WebRequest::get(at("AccountForgotPassword.php"), {{"email", toLower(email)}});
}

WebRequest SKRAccountWWW::AccountChangePassword(const std::string& accessToken,
                                                const std::string& currentPassword,
                                                const std::string& newPassword) {
  // Needs the access token as well as the current password; both passwords are passed on as
  // received.
  return WebRequest::get(at("AccountChangePassword.php"), {{"access_token", accessToken},
                                                           {"current_password", currentPassword},
                                                           {"new_password", newPassword}});
}

}  // namespace skyrend
