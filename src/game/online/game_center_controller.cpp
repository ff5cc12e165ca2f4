/*
 * Decides, a few seconds after start, whether a full save is due, and sends the request up if so.
 * The day of the last save is kept in the preferences as a day of the year, so whatever is passed
 * to fullSaveDue must be in that unit.
 */
#include "game/online/game_center_controller.h"

#include <ctime>

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "game/core/profile/global_game_session.h"
#include "game/online/corva_cloud_api_access.h"

namespace skyrend {
namespace {

constexpr const char* kLastSaveKey = "last_save_time";
constexpr float kSaveCheckDelay = 5;  // s after start
constexpr int kDaysBetweenSaves = 3;

int dayOfYearUtc() {
  const std::time_t now = Device::unixTime();
  std::tm utc{};
  gmtime_r(&now, &utc);
  // tm_yday counts from 0, so 1 January gives 1.
  return utc.tm_yday + 1;
}

}  // namespace

COMPONENT(GameCenterController, MESSAGES(LateStart, SignIn),
          UNSENT(SignOut, showLeaderboards, showAchievements));

std::map<std::string, int> GameCenterController::ReportAllScores(bool victory) {
  using Session = GlobalGameSession;
  return {{"total_air_kill", Session::my_Air_kills},
          {"total_gnd_kill", Session::my_Ground_kills},
          {"total_friendly_kill", Session::my_FriendlyKills},
          {"total_victory", victory ? 1 : 0},
          {"total_death", Session::my_Death},
          {"total_bailout", Session::my_Eject}};
}

bool GameCenterController::fullSaveDue(int today) {
  int passed = 0;
  if (Preferences::has(kLastSaveKey)) {
    passed = today - Preferences::getInt(kLastSaveKey);
  } else {
    // With no day stored yet, today is only noted: passed stays 0 and no save is due.
    Preferences::setInt(kLastSaveKey, today);
  }
  logInfo("----------\nday {}, {} since the last full save", today, passed);
  // With day 100 stored, day 103 gives 3 and returns false; day 104 gives 4, returns true and
  // becomes the new mark.
  if (passed <= kDaysBetweenSaves) return false;
  Preferences::setInt(kLastSaveKey, today);
  return true;
}

void GameCenterController::onStart() { callAfter("LateStart", kSaveCheckDelay); }

void GameCenterController::LateStart() {
  if (fullSaveDue(dayOfYearUtc())) {
    sendUp(CorvaCloudAPIAccess::SaveTransactionData, std::string("START SAVE GAME"));
  }
}

}  // namespace skyrend
