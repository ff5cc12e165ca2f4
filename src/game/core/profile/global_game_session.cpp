/*
 * Keeps the running battle's counters in statics, stores them in Preferences, and turns them into
 * rewards when the summary panel starts. SlowStart works out XP and total score, reloads the
 * stored counters, starts the leaderboard entry and goes by way of the victory or defeat display
 * to UpdateProfileScore. That adds the battle to the pilot's career, pays the XP, and schedules
 * reset_summary, which clears the counters for the next battle. ScoreUpdate meanwhile counts the
 * XP up on screen.
 */
#include "game/core/profile/global_game_session.h"

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/battle_records.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/profile/platform_player.h"
#include "game/core/profile/player_squadron.h"
#include "game/core/store/backend_requests.h"
#include "game/core/store/player_pref_bool.h"

namespace skyrend {
namespace {

// The one list that save, load and reset all walk, so a counter added here gets all three. The
// strings are the stored keys; renaming one loses the value saved under it.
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

// No battle comes near these, and sums made of them do not overflow.
constexpr int kHighestCount = 1'000'000;
constexpr float kHighestG = 1000;

constexpr int kKillXp = 100;  // also for an assist or a rescue
constexpr int kNavalKillXp = 500;
constexpr int kFriendlyKillPenalty = 300;
constexpr float kVictoryFactor = 1.25f;

constexpr int kCountSteps = 40;
constexpr float kCountPeriod = 0.05f;  // s

/// Raised by the victories, and never negative.
int reward(int points) {
  // Without a victory the product is 0 and the floor makes it 1; one victory gives 1.25, so 600
  // points become 750. The clamp below turns a negative result into 0.
  const float factor = std::max(GlobalGameSession::my_victories * kVictoryFactor, 1.f);
  return roundToInt(clamp(factor * static_cast<float>(points), 0,
                          GlobalPilotProfile::player_silverMedal_amount_limit));
}

int earnedXp() {
  using Session = GlobalGameSession;
  // Three air kills and a rescue make 4 deeds, or 400; a naval kill adds 500 and a friendly kill
  // takes 300, leaving 600 for reward. The completion bonus is added outside reward, so neither
  // the victory factor nor the penalty touches it.
  const int deeds = Session::my_Air_kills + Session::my_Ground_kills + Session::my_Rescue +
                    Session::my_Assist_kills;
  return Session::my_completion_bonus +
         reward(deeds * kKillXp + Session::my_Naval_kills * kNavalKillXp -
                Session::my_FriendlyKills * kFriendlyKillPenalty);
}

void addBattleTo(Career& career, bool isVictory) {
  career.AA_Kills += GlobalGameSession::my_Air_kills;
  career.AG_Kills += GlobalGameSession::my_Ground_kills;
  career.NVAL_Kills += GlobalGameSession::my_Naval_kills;
  career.Friendly_Kills += GlobalGameSession::my_FriendlyKills;
  career.death += GlobalGameSession::my_Death;
  career.ejection += GlobalGameSession::my_Eject;
  if (isVictory) ++career.victory;
}

void creditXp(int xp) {
  // Summed in 64 bits, so that a balance near the top of int cannot overflow before the limit is
  // applied.
  const auto balance = std::int64_t{GlobalPilotProfile::player_silverMedal_amount} + xp;
  // Goes to the store and leaves the copy in memory as it was. SaveSettings does not write
  // balances, so it cannot put the older amount back.
  GlobalPilotProfile::SetSilverAmount(static_cast<int>(
      std::min<std::int64_t>(balance, GlobalPilotProfile::player_silverMedal_amount_limit)));
}

}  // namespace

COMPONENT(GlobalGameSession,
          FIELDS(btnDismiss, OutCome, Callsign, MaxG, MaxGgain, XPEarn, TotalScore, AirKills,
                 GroundKills, NavalKills, AssistKills, FriendlyKills, Death, Bailouts, TopBorder,
                 ScoreSound),
          MESSAGES(SlowStart, ScoreUpdate, reset_summary, SubmitLeaderboard));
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
  // Stored values are forced into range: -5 loads as 0, and 2,000,000 as 1,000,000.
  for (const auto& [key, counter] : kStoredCounters) {
    *counter = std::clamp(Preferences::getInt(key), 0, kHighestCount);
  }
  gLoad = Preferences::getFloatWithin("gLoad", -kHighestG, kHighestG, 0);
  gGain = Preferences::getFloatWithin("gGain", 0, kHighestG, 0);
  isPrivateRoom = PlayerPrefBool::GetBool("isPrivateRoom");
  displaySummaryPanel = PlayerPrefBool::GetBool("displaySummaryPanel");
}

// Leaves my_XP, my_TotalScores and displaySummaryPanel alone. The first two are still in use by
// the running count and the leaderboard request when the summary calls this.
void GlobalGameSession::reset() {
  for (const auto& [key, counter] : kStoredCounters) *counter = 0;
  my_Assist_kills = my_score = 0;
  gLoad = gGain = 0;
  isPrivateRoom = false;
  player_destroyed_item_names.clear();
  gameSessionStartTime = Clock::now();
  save();
}

// Stays raised until UpdateProfileScore has written the battle to the profile.
void GlobalGameSession::onCreate() { BackendRequests::prevent_download_data = true; }

void GlobalGameSession::onStart() { callAfter("SlowStart", 1); }

void GlobalGameSession::SlowStart() {
  // Hidden until the pay is settled: at once in a private room, otherwise when the count ends.
  btnDismiss->setActive(false);
  // Must come before showRemark and maxScore_, which both read my_XP.
  my_XP = earnedXp();
  my_TotalScores = reward(my_score);
  showRemark();
  // The count ends at the largest of these, which can lie above the XP, for instance when the XP
  // is 0 but there were deaths.
  maxScore_ = std::max({my_Air_kills, my_Ground_kills, my_Death, my_Eject, my_XP});
  counted_ = 0;

  load();
  broadcast("SubmitLeaderboard");
  showCounters();
  GlobalPilotProfile::_ReadDataFromPrefs();
  Callsign->text = GlobalPilotProfile::profileCallsign;

  const bool won = my_victories > 0;
  if (won) {
    VictoryResult();
  } else {
    DefeatedResult();
  }
}

Routine GlobalGameSession::SubmitLeaderboard() {
  const Ref<BattleRecords> api = Scene::first<BattleRecords>(Search::All);
  if (!api) co_return;
  // Filled before the wait, because reset_summary may clear the counters while the request is
  // still under way.
  const WebRequest request = api->Leaderboard_Add({.player_id = PlatformPlayer::LoadPlayerID(),
                                                   .team_id = PlayerSquadron::myUnitTag,
                                                   .callsign = GlobalPilotProfile::profileCallsign,
                                                   .airkill = my_Air_kills,
                                                   .groundkill = my_Ground_kills,
                                                   .navalkill = my_Naval_kills,
                                                   .death = my_Death,
                                                   .bailout = my_Eject,
                                                   .victory = my_victories,
                                                   .friendly_kill = my_FriendlyKills,
                                                   .rescue = 0,
                                                   .score = my_TotalScores});
  while (!request.isDone()) co_await nextFrame();
  request.logFailure("leaderboard");
  // The battle's score counts for the squadron too, once the server knows the battle.
  if (api) api->addSquadronScore(my_TotalScores);
}

void GlobalGameSession::showRemark() {
  std::string remark;
  // At most one remark is shown, and the order decides which: a friendly kill hides both the
  // victory and the bonus.
  if (my_FriendlyKills > 0) {
    remark = "You killed friendly, we have no tolerance for that.";
  } else if (my_victories > 0 && my_XP > 0 && !isPrivateRoom) {
    remark = "Achieved victory.\nYour earning was increased by 25%!!";
  } else if (my_completion_bonus > 0) {
    remark = fmt::format("You've received a Total Bonus of: \n{} XP", my_completion_bonus);
  }
  if (!remark.empty()) MessageBoxCaller::notice(object(), remark);
}

void GlobalGameSession::showCounters() {
  AirKills->text = toText(my_Air_kills);
  GroundKills->text = toText(my_Ground_kills);
  NavalKills->text = toText(my_Naval_kills);
  AssistKills->text = toText(my_Assist_kills);
  FriendlyKills->text = toText(my_FriendlyKills);
  Death->text = toText(my_Death);
  Bailouts->text = toText(my_Eject);
  TotalScore->text = toText(my_TotalScores);
  MaxGgain->text = toText(gGain, 2);
}

void GlobalGameSession::VictoryResult() {
  TopBorder->color = colors::kRed;
  OutCome->text = "Victory!!";
  UpdateProfileScore(true);
}

void GlobalGameSession::DefeatedResult() {
  TopBorder->color = colors::kBlack;
  OutCome->text = "Battle Summary";
  UpdateProfileScore(false);
}

void GlobalGameSession::UpdateProfileScore(bool isVictory) {
  // Fetches the stored figures first, so that the battle is added to them and not to an outdated
  // copy.
  GlobalPilotProfile::_ReadDataFromPrefs();
  logInfo("session country {}", GlobalPilotProfile::selectedCountry);
  // If the stored country names no nation, no career receives the battle, but the G tolerance and
  // the pay still go through.
  if (const auto nation = enumNamed<GameCountry>(GlobalPilotProfile::selectedCountry)) {
    addBattleTo(GlobalPilotProfile::career(*nation), isVictory);
  }
  GlobalPilotProfile::profileMaxG += gGain;
  MaxG->text = toText(GlobalPilotProfile::profileMaxG, 2);

  logInfo("************** {} ROOM", isPrivateRoom ? "PRIVATE" : "PUBLIC");
  // A private room withholds just the XP; the career and the G tolerance are saved all the same.
  if (isPrivateRoom) {
    my_XP = 0;
    XPEarn->text = "(Disabled)";
    btnDismiss->setActive(true);
  } else {
    // Paid in full before the count begins, so leaving the panel midway costs nothing.
    creditXp(my_XP);
    repeat("ScoreUpdate", 1, kCountPeriod);
  }
  GlobalPilotProfile::SaveSettings(true);
  // Read back what was written, the pay among it, which the menu's balance shows from the copy.
  GlobalPilotProfile::_ReadDataFromPrefs();
  BackendRequests::prevent_download_data = false;

  // Stored at once, or quitting before the reset would have the next run pay this battle again.
  PlayerPrefBool::SetBool("displaySummaryPanel", false);
  // The count may still be running by then. It relies on maxScore_, counted_ and my_XP, none of
  // which the reset changes.
  callAfter("reset_summary", 2);
}

void GlobalGameSession::ScoreUpdate() {
  if (counted_ >= maxScore_) {
    XPEarn->text = toText(my_XP);
    cancel("ScoreUpdate");
    // Past the XP the text stands still until counted_ reaches maxScore_; the branch above then
    // writes the exact amount.
    btnDismiss->setActive(true);
  } else if (counted_ <= my_XP) {
    XPEarn->text = toText(counted_);
  }
  // With maxScore_ at 750 the step is 18, so 42 steps reach 756 in about two seconds. Below 40 the
  // division gives 0, and the minimum of 1 keeps the count moving.
  counted_ += std::max(maxScore_ / kCountSteps, 1);
  if (ScoreSound) get<AudioSource>()->playOneShot(ScoreSound);
}

void GlobalGameSession::reset_summary() {
  // Cleared before reset, whose save writes this flag too and would otherwise store the old true
  // again.
  displaySummaryPanel = false;
  reset();
}

}  // namespace skyrend
