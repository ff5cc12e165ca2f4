/*
 * Holds the pilot's profile in statics as a working copy of what CorvaCloud, Preferences and
 * Credentials store. _ReadDataFromPrefs refreshes the copy and SaveSettings writes it back, so a
 * change must be made after a read and saved before the next one, or it is lost. Balances are the
 * exception: their setters write straight to the store, and the copy follows at the next read.
 * Uploads and downloads are merely requested here, by raising flags in BackendRequests.
 */
#include "game/core/profile/global_pilot_profile.h"

#include <limits>

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/store/backend_requests.h"
#include "game/core/store/cloud_data_manager.h"
#include "game/core/store/corva_cloud.h"
#include "services/backend/backend.h"

namespace skyrend {
namespace {

constexpr const char* kGoldKey = GlobalPilotProfile::kGoldKey;
constexpr const char* kSilverKey = GlobalPilotProfile::kSilverKey;
constexpr const char* kConversionLimitKey = "player_gold_conversion_limit";
constexpr const char* kPasswordKey = "profilePassword";

constexpr float kNewPilotMaxG = 1.95f;
constexpr float kHighestMaxGRead = 12;
constexpr int kLongestCallsign = 40;
// Five nations at this count make 2,000,000,000, below int's 2,147,483,647.
constexpr int kHighestCount = 400'000'000;      // the sum over the nations still fits
constexpr int kNewPilotConversionLimit = 1000;  // G
constexpr float kFirstTransactionDelay = 15;    // s

/// Calls `visit(nation, key, member)` for all the counters of all nations.
template <class Visit>
void forEachCounter(Visit visit) {
  for (int i = 0; i < kCountryCount; ++i) {
    const auto nation = static_cast<GameCountry>(i);
    for (const auto& [name, member] : Career::kCounters) {
      visit(nation, Career::keyPrefix(nation) + name, member);
    }
  }
}

int readCounter(const std::string& key) {
  return std::clamp(CorvaCloud::GetInt(key), 0, kHighestCount);
}

/// A balance that was never stored is begun in the store, and shows at the next reading.
void readBalance(const char* key, int& balance, int opening) {
  if (!CorvaCloud::HasKey(key)) return CorvaCloud::SetInt(key, opening);
  // A stored -250 reads as 250. The lowest int has no positive counterpart, so it is raised by one
  // before abs.
  balance = std::abs(std::max(CorvaCloud::GetInt(key), -std::numeric_limits<int>::max()));
}

}  // namespace

const std::array<Career::Counter, 9> Career::kCounters{{
    {"AA_Kills", &Career::AA_Kills},
    {"AG_Kills", &Career::AG_Kills},
    {"NVAL_Kills", &Career::NVAL_Kills},
    {"Friendly_Kills", &Career::Friendly_Kills},
    {"total_points", &Career::total_points},
    {"victory", &Career::victory},
    {"death", &Career::death},
    {"ejection", &Career::ejection},
    {"rescues", &Career::rescues},
}};

std::string Career::keyPrefix(GameCountry nation) {
  // Indexed by the enum's value, so the order must match GameCountry. The first name and
  // "AA_Kills" give the key "usa_profile_AA_Kills"; changing a name abandons the counters saved
  // under it.
  static constexpr std::array kNations{"usa", "british", "german", "japan", "russian"};
  return fmt::format("{}_profile_", kNations.at(static_cast<std::size_t>(nation)));
}

COMPONENT(GlobalPilotProfile, MESSAGES(LateStart, MsgBoxOKButton_clicked));
STATICS(GlobalPilotProfile, profileCallsign, profileEmail, profileMaxG, selectedCountry,
        player_goldMedal_amount, player_silverMedal_amount, player_gold_conversion_limit);

Career& GlobalPilotProfile::career(GameCountry nation) {
  // One array for the whole run, so the returned reference stays valid and changes through it
  // reach SaveSettings.
  static std::array<Career, kCountryCount> careers;
  return careers.at(static_cast<std::size_t>(nation));
}

void GlobalPilotProfile::_ReadDataFromPrefs() {
  selectedCountry = Preferences::getString(GlobalKey::selectedCountry);
  logInfo("current selected Country is {}", selectedCountry);

  profileCallsign = firstCharacters(CorvaCloud::GetString("profileCallsign"), kLongestCallsign);
  // The substitute sits in the copy, so the next SaveSettings stores "Guest" as the callsign.
  if (profileCallsign.empty()) profileCallsign = "Guest";
  profileEmail = CorvaCloud::GetString("profileEmail");
  profilePassword = Credentials::get(kPasswordKey).value_or("");
  const float storedMaxG = CorvaCloud::GetFloat("profileMaxG");
  // Zero or less, as for a pilot without a stored value, becomes 1.95; a stored 15 is cut to 12.
  profileMaxG = storedMaxG > 0 ? std::min(storedMaxG, kHighestMaxGRead) : kNewPilotMaxG;

  forEachCounter([](GameCountry nation, const std::string& key, int Career::*counter) {
    career(nation).*counter = readCounter(key);
  });
  readBalance(kConversionLimitKey, player_gold_conversion_limit, kNewPilotConversionLimit);
  readBalance(kGoldKey, player_goldMedal_amount, 0);
  readBalance(kSilverKey, player_silverMedal_amount, 0);
}

void GlobalPilotProfile::SaveSettings(bool fast) {
  // Callers may add to the tolerance freely, since the cap is applied here before it is stored.
  profileMaxG = std::min(profileMaxG, maxGLimit);
  CorvaCloud::SetString("profileCallsign", profileCallsign);
  CorvaCloud::SetString("profileEmail", profileEmail);
  Credentials::set(kPasswordKey, profilePassword);
  CorvaCloud::SetFloat("profileMaxG", profileMaxG);
  forEachCounter([](GameCountry nation, const std::string& key, int Career::*counter) {
    CorvaCloud::SetInt(key, career(nation).*counter);
  });

  // The flag is raised just for a signed-in player, and `fast` picks which of the two; the iCloud
  // sync below runs either way.
  if (Backend::client().signedIn()) {
    (fast ? BackendRequests::_uploadAllData_fast : BackendRequests::_uploadAllData) = true;
  }
  CloudDataManager::iCloudSyncData();
}

void GlobalPilotProfile::_LoadSettings() { BackendRequests::_downloadAllData = true; }

void GlobalPilotProfile::SetGoldAmount(int amount) { CorvaCloud::SetInt(kGoldKey, amount); }

void GlobalPilotProfile::SetSilverAmount(int amount) { CorvaCloud::SetInt(kSilverKey, amount); }

void GlobalPilotProfile::SetConvLimit(int amount) {
  CorvaCloud::SetInt(kConversionLimitKey, amount);
}

void GlobalPilotProfile::GetTotalStats() {
  Career sum;
  // Sums what is stored, so career changes not yet saved are missing from the totals. Points are
  // left out, as no total is kept for them.
  forEachCounter([&](GameCountry, const std::string& key, int Career::*counter) {
    if (counter != &Career::total_points) sum.*counter += readCounter(key);
  });
  total_AA_kill = sum.AA_Kills;
  total_GND_kill = sum.AG_Kills;
  total_NVAL_kill = sum.NVAL_Kills;
  total_Friendly_kill = sum.Friendly_Kills;
  total_victory_point = sum.victory;
  total_death = sum.death;
  total_eject = sum.ejection;
  total_rescue = sum.rescues;
}

void GlobalPilotProfile::ResetPurchases() {
  CorvaCloud::DeleteAll();
  player_goldMedal_amount = player_silverMedal_amount = player_gold_conversion_limit = 0;
  // Writes callsign, email, G tolerance and careers back from memory, so they outlast the
  // deletion. The balances are not written; the next read opens them again, the conversion limit
  // at 1000.
  SaveSettings(false);
}

void GlobalPilotProfile::onStart() {
  _LoadSettings();
  // Must be asked before _ReadDataFromPrefs, which creates the gold key when it is missing and
  // would make every pilot look known.
  const bool newPilot = !CorvaCloud::HasKey(kGoldKey);
  if (newPilot) callAfter("LateStart", kFirstTransactionDelay);
  _ReadDataFromPrefs();
}

void GlobalPilotProfile::LateStart() { sendUp("_SaveTransactionData", "Initial Game."); }

void GlobalPilotProfile::MsgBoxOKButton_clicked() { Device::quit(); }

}  // namespace skyrend
