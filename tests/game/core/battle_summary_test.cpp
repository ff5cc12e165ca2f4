/*
 * Checks what the summary panel pays and records after a battle. A test fills the static session
 * counters, saves them with the panel requested and enters the menu anew; the driver then reads
 * and taps the panel, and the results are read back from the cloud values. Counters must be set
 * before returnFromBattle, because that is where they are saved.
 */
#include "drive/driver.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/playfab_skr_lib.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Session = GlobalGameSession;

class BattleSummary : public testing::Test {
 protected:
  // Running the empty scene first clears the previous menu, so a second call stands for leaving it
  // without tapping through.
  void enterMenu() {
    driver.run("scene empty");
    spawnYaml("{MessageBoxCaller: {}, children: [include: panels/BattleSummary]}");
    driver.wait(2.2f);
  }
  void returnFromBattle() {
    Session::displaySummaryPanel = true;
    Session::save();
    enterMenu();
  }
  static int balance() { return CorvaCloud::GetInt("player_silverMedal_amount"); }

  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
};

TEST_F(BattleSummary, PaysForWhatWasDoneAndSaysWhy) {
  struct Battle {
    int air, naval, friendly, victories, bonus, xp;
    const char* remark;
  };
  // Four kills give 400, and the victory adds a quarter: 500. A friendly kill leaves only the
  // bonus of 30. A naval kill gives 500, plus 153.
  for (const Battle battle : {Battle{4, 0, 0, 1, 0, 500, "increased by 25%"},
                              Battle{2, 0, 1, 1, 30, 30, "You killed friendly"},
                              Battle{0, 1, 0, 0, 153, 653, "\n153 XP"}}) {
    GlobalPilotProfile::SetSilverAmount(10);
    Session::my_Air_kills = battle.air;
    Session::my_Naval_kills = battle.naval;
    Session::my_FriendlyKills = battle.friendly;
    Session::my_victories = battle.victories;
    Session::my_completion_bonus = battle.bonus;
    returnFromBattle();
    EXPECT_TRUE(Driver::shows(battle.remark)) << battle.remark;

    const Ref<Session> panel = Scene::first<Session>();
    driver.run("tap OK\ntap Continue within 4");
    EXPECT_EQ(panel->XPEarn->text, toText(battle.xp));
    EXPECT_EQ(balance(), 10 + battle.xp);
    EXPECT_EQ(Session::my_Air_kills + Session::my_Naval_kills, 0);
    EXPECT_TRUE(Driver::texts().empty());
  }
}

TEST_F(BattleSummary, APrivateRoomCountsForTheCareerButPaysNothing) {
  Preferences::setString(GlobalKey::selectedCountry, "SOVIET");
  Session::my_Air_kills = 3;
  Session::my_victories = 1;
  Session::gGain = 0.05f;
  Session::isPrivateRoom = true;
  returnFromBattle();
  driver.run("expect-text Victory!!\nexpect-text (Disabled)\ntap Continue");
  EXPECT_EQ(balance(), 0);
  // The selected country decides the key: SOVIET is recorded under the russian_ names.
  EXPECT_EQ(CorvaCloud::GetInt("russian_profile_victory"), 1);
  EXPECT_EQ(CorvaCloud::GetInt("russian_profile_AA_Kills"), 3);
  EXPECT_FLOAT_EQ(CorvaCloud::GetFloat("profileMaxG"), 2);
  EXPECT_FALSE(PlayfabSKRLib::prevent_download_data);
}

TEST_F(BattleSummary, PaysOnceThoughTheMenuIsLeftEarlyAndNeverBeyondTheCap) {
  GlobalPilotProfile::SetSilverAmount(9'000'000);
  Session::my_Air_kills = 1;
  returnFromBattle();
  // The menu is entered again without requesting the panel, so the 100 for the kill must not be
  // added twice.
  enterMenu();
  EXPECT_EQ(balance(), 9'000'100);

  returnFromBattle();
  // Another 100 would be due, but the balance stops after 23.
  EXPECT_EQ(balance(), 9'000'123);
}

}  // namespace
}  // namespace skyrend
