#include "game/core/profile/global_game_session.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/store/player_pref_bool.h"

namespace skyrend {
namespace {

constexpr std::pair<const char*, int*> kStoredCounters[] = {
    {"my_Air_kills", &GlobalGameSession::my_Air_kills},
    {"my_Ground_kills", &GlobalGameSession::my_Ground_kills},
    {"my_Naval_kills", &GlobalGameSession::my_Naval_kills},
    {"my_FriendlyKills", &GlobalGameSession::my_FriendlyKills},
    {"my_Death", &GlobalGameSession::my_Death},
    {"my_Eject", &GlobalGameSession::my_Eject},
    {"my_Rescue", &GlobalGameSession::my_Rescue},
    {"my_victories", &GlobalGameSession::my_victories},
    {"my_completion_bonus", &GlobalGameSession::my_completion_bonus},
};

}  // namespace

STATICS(GlobalGameSession, my_Air_kills, my_Ground_kills, my_Naval_kills, my_FriendlyKills,
        my_Death, my_Eject, my_Rescue, my_victories, my_completion_bonus, gLoad, gGain,
        isPrivateRoom, displaySummaryPanel, my_Assist_kills, my_score, my_TotalScores, my_XP,
        returnToCoopScene, player_destroyed_item_names);

void GlobalGameSession::save() {
  for (const auto& [key, counter] : kStoredCounters) Preferences::setInt(key, *counter);
  Preferences::setFloat("gLoad", gLoad);
  Preferences::setFloat("gGain", gGain);
  PlayerPrefBool::SetBool("isPrivateRoom", isPrivateRoom);
  PlayerPrefBool::SetBool("displaySummaryPanel", displaySummaryPanel);
}

void GlobalGameSession::load() {
  for (const auto& [key, counter] : kStoredCounters) *counter = Preferences::getInt(key);
  gLoad = Preferences::getFloat("gLoad");
  gGain = Preferences::getFloat("gGain");
  isPrivateRoom = PlayerPrefBool::GetBool("isPrivateRoom");
  displaySummaryPanel = PlayerPrefBool::GetBool("displaySummaryPanel");
}

void GlobalGameSession::reset() {
  for (const auto& [key, counter] : kStoredCounters) *counter = 0;
  my_Assist_kills = my_score = 0;
  gLoad = gGain = 0;
  isPrivateRoom = false;
  player_destroyed_item_names.clear();
  gameSessionStartTime = Clock::now();
  save();
}

}  // namespace skyrend
