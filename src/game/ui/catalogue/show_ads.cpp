#include "game/ui/catalogue/show_ads.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/backend_requests.h"

namespace skyrend {
namespace {

constexpr float kRepeatedReport = 2;  // s within which a second report of one video is ignored
constexpr int kAdWatchLimit = 5;

/// The network whose turn it is, and the turn moved on. A stored turn past the list, as a
/// shorter list in a newer build leaves, starts the rotation again.
Ref<Object> nextInTurn(const std::vector<Ref<Object>>& networks, const char* key) {
  if (networks.empty()) return nullptr;
  int turn = Preferences::getInt(key);
  if (turn < 0 || turn >= static_cast<int>(networks.size())) turn = 0;
  Preferences::setInt(key, turn + 1 >= static_cast<int>(networks.size()) ? 0 : turn + 1);
  return networks[static_cast<std::size_t>(turn)];
}

void grey(Object& sender, const std::string& text) {
  MessageBoxCaller::notice(sender, text, colors::kGrey);
}

}  // namespace

COMPONENT(ShowAds,
          FIELDS(XPRewardAmount, AdsNetworks_RewardVideo, AdsNetworks_Fullscreen, fullscreenOnly),
          MESSAGES(ShowRewardedVideo, ShowFullscreenAds, RewardXPNow),
          UNSENT(AdsDisplayFailed, RewardGoldNow));
STATICS(ShowAds, GoldRewardAmount);
COMPONENT(AdsServiceManager, MESSAGES(ShowRewardedVideo, ShowFullscreenAds, VideoFinished));
COMPONENT(AdsEventListener);
COMPONENT(DailyLimitCounter, FIELDS(dailyPanel, shareCount, adWatchCount),
          UNSENT(ShareFbClicked, AdWatchClicked, LikeFbClicked));

void ShowAds::onCreate() { logInfo("Show Ads"); }

void ShowAds::ShowRewardedVideo() {
  if (const Ref<Object> network = nextInTurn(AdsNetworks_RewardVideo, "LastAdsNetworkVideoIndex")) {
    network->broadcast("ShowRewardedVideo", GoldRewardAmount);
  }
}

void ShowAds::ShowFullscreenAds() {
  if (const Ref<Object> network =
          nextInTurn(AdsNetworks_Fullscreen, "LastAdsNetworkFullscreenIndex")) {
    network->broadcast("ShowFullscreenAds", XPRewardAmount);
  }
}

void ShowAds::AdsDisplayFailed() {
  MessageBoxCaller::notice(
      object(), "Sorry! Advertisements are not ready to show yet. \nPlease try again later.",
      colors::kRed);
}

void ShowAds::RewardGoldNow(int amount) {
  grey(object(), fmt::format("You've got {} Gs.", amount));
}

void ShowAds::RewardXPNow(int amount) { grey(object(), fmt::format("You've got {} XPs.", amount)); }

void AdsServiceManager::onCreate() { logInfo("Ads: this platform shows placeholders"); }

void AdsServiceManager::ShowFullscreenAds(int XPAmount) {
  // Read again first: a reward since the last reading would otherwise be overwritten.
  GlobalPilotProfile::_ReadDataFromPrefs();
  GlobalPilotProfile::SetSilverAmount(GlobalPilotProfile::player_silverMedal_amount + XPAmount);
  GlobalPilotProfile::SaveSettings(true);
  GlobalPilotProfile::_ReadDataFromPrefs();
  sendUp("RewardXPNow", XPAmount);
}

void AdsServiceManager::ShowRewardedVideo(int GoldAmount) {
  // Each request is paid on its own: only a second report of the same video is ignored.
  requestedGold_ = GoldAmount;
  lastPaid_ = -1e9f;
  callAfter("VideoFinished", kPlaceholderLength);
}

void AdsServiceManager::VideoFinished() {
  if (Clock::now() - lastPaid_ < kRepeatedReport) return;
  lastPaid_ = Clock::now();
  BackendRequests::prevent_download_data = true;
  GlobalPilotProfile::_ReadDataFromPrefs();
  const int amount = std::min(requestedGold_, ShowAds::GoldRewardAmount);
  GlobalPilotProfile::SetGoldAmount(GlobalPilotProfile::player_goldMedal_amount + amount);
  GlobalPilotProfile::SaveSettings(true);
  GlobalPilotProfile::_ReadDataFromPrefs();
  BackendRequests::prevent_download_data = false;
  grey(object(), fmt::format("You've got {} Gs.", amount));
}

void DailyLimitCounter::ShareFbClicked() {
  if (++shareCount >= 1 && dailyPanel) dailyPanel->setActive(true);
}

void DailyLimitCounter::AdWatchClicked() {
  if (++adWatchCount >= kAdWatchLimit && dailyPanel) dailyPanel->setActive(true);
}

}  // namespace skyrend
