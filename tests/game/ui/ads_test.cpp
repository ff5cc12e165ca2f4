#include "drive/driver.h"
#include "engine/device/preferences.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/catalogue/show_ads.h"
#include "support/test.h"

namespace skyrend {
namespace {

class Ads : public testing::Test {
 protected:
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  Object& panel = spawnYaml(R"(
    MessageBoxCaller:
    ShowAds: {AdsNetworks_RewardVideo: [One, Two], AdsNetworks_Fullscreen: [One]}
    children: [{name: One, AdsServiceManager: {}}, {name: Two, AdsServiceManager: {}}]
  )");
  ShowAds& ads = *panel.get<ShowAds>();

  static int gold() { return CorvaCloud::GetInt("player_goldMedal_amount"); }
  static int xp() { return CorvaCloud::GetInt("player_silverMedal_amount"); }
};

TEST_F(Ads, TheRotationStartsAgainPastItsEnd) {
  Preferences::setInt("LastAdsNetworkVideoIndex", 7);
  ads.ShowRewardedVideo();
  EXPECT_EQ(Preferences::getInt("LastAdsNetworkVideoIndex"), 1);
  ads.ShowRewardedVideo();
  EXPECT_EQ(Preferences::getInt("LastAdsNetworkVideoIndex"), 0);
}

TEST_F(Ads, EveryRewardAddsToTheStoredBalance) {
  GlobalPilotProfile::SetGoldAmount(5);
  ads.ShowRewardedVideo();
  // A reward from elsewhere, stored while the video plays, is kept.
  GlobalPilotProfile::SetGoldAmount(gold() + 100);
  driver.run("wait 1.2\nexpect-text \"You've got 10 Gs.\"\ntap OK");
  EXPECT_EQ(gold(), 115);

  // A second report of the same video within two seconds pays nothing.
  panel.child(0).get<AdsServiceManager>()->VideoFinished();
  EXPECT_EQ(gold(), 115);
  // Another video on the same network, however soon, is a request of its own and is paid.
  panel.child(0).get<AdsServiceManager>()->ShowRewardedVideo(10);
  driver.run("wait 1.2\nexpect-text \"You've got 10 Gs.\"\ntap OK");
  EXPECT_EQ(gold(), 125);

  GlobalPilotProfile::SetSilverAmount(40);
  ads.ShowFullscreenAds();
  EXPECT_EQ(xp(), 90);
  driver.run("expect-text \"You've got 50 XPs.\"");
}

}  // namespace
}  // namespace skyrend
