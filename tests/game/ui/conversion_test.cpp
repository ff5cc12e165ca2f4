/*
 * Exercises the two converters between gold and XP by handing them the text a player would type,
 * then answering the message boxes through the driver. Balances and the conversion limit are read
 * back from CorvaCloud, so the checks see what was stored and not just what was displayed.
 * Refusals are tested as closely as successes: a refused request must leave the balance it would
 * have charged untouched.
 */
#include "drive/driver.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/catalogue/medal_converter.h"
#include "support/fake_backend.h"
#include "support/test.h"

namespace skyrend {
namespace {

class Conversion : public testing::Test {
 protected:
  // This body runs after the members below are built, so the scene and backend already exist. The
  // amounts are stored first and then read into the profile.
  Conversion() {
    GlobalPilotProfile::SetGoldAmount(100);
    GlobalPilotProfile::SetSilverAmount(12);
    GlobalPilotProfile::SetConvLimit(3);
    GlobalPilotProfile::_ReadDataFromPrefs();
  }

  static int gold() { return CorvaCloud::GetInt("player_goldMedal_amount"); }
  static int xp() { return CorvaCloud::GetInt("player_silverMedal_amount"); }
  static int limit() { return CorvaCloud::GetInt("player_gold_conversion_limit"); }

  // Declaration order matters: the panel is spawned last, into the driver's scene and with the
  // backend installed.
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  FakeBackend& backend = FakeBackend::install();
  Object& panel =
      spawnYaml("{MessageBoxCaller: {}, children: [{MedalConverter: {}}, {ConvertXPToG: {}}]}");
  MedalConverter& toXp = *panel.child(0).get<MedalConverter>();
  ConvertXPToG& toGold = *panel.child(1).get<ConvertXPToG>();
};

TEST_F(Conversion, XpBuysGoldOnlyWithinTheLimit) {
  toGold.MsgBoxOKInputButton_clicked("-12");  // the sign is dropped; the remainder is charged
  EXPECT_EQ(gold(), 102);
  EXPECT_EQ(xp(), 0);
  EXPECT_EQ(limit(), 1);
  driver.run("expect-text \"You've got 2 G \"\ntap OK");

  GlobalPilotProfile::SetSilverAmount(100);
  // The limit is down to 1 and 10 XP would buy 2 G at five XP each. The request is refused whole,
  // not cut down to the limit.
  toGold.MsgBoxOKInputButton_clicked("10");
  driver.run("expect-text \"Sorry! You cannot convert more than the limit.\"\ntap OK");
  EXPECT_EQ(gold(), 102);
  EXPECT_EQ(xp(), 100);
  // A sign without digits amounts to nothing and must charge nothing.
  toGold.MsgBoxOKInputButton_clicked("-");
  EXPECT_EQ(xp(), 100);
}

TEST_F(Conversion, GoldBuysXpUpToTheCapAndOnlySignedIn) {
  toXp.MsgBoxOKInputButton_clicked("100");
  driver.run("tap Yes\nexpect-text \"You got 200XP!\"\ntap OK");
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(xp(), 212);

  GlobalPilotProfile::SetGoldAmount(10);
  // Ten gold would bring 20 XP, one more than the 19 still free under the cap.
  GlobalPilotProfile::SetSilverAmount(GlobalPilotProfile::player_silverMedal_amount_limit - 19);
  GlobalPilotProfile::_ReadDataFromPrefs();
  toXp.MsgBoxOKInputButton_clicked("10");
  driver.run("tap Yes\nexpect-text \"Sorry! You cannot own more than 9000123 XP\"\ntap OK");
  EXPECT_EQ(gold(), 10);

  backend.loggedIn = false;
  toXp.MsgBoxOKInputButton_clicked("5");
  driver.run("tap Yes\nexpect-text \"Unable to access server!\"\ntap OK");
  EXPECT_EQ(gold(), 10);
}

}  // namespace
}  // namespace skyrend
