#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

/// The menu's ad buttons: each asks the next ad network of its rotation for an ad, and tells the
/// player what it paid.
class ShowAds final : public Component {
 public:
  static inline int GoldRewardAmount = 10;  ///< G for a finished video, and the cap of any
  int XPRewardAmount = 50;                  ///< for a full-screen ad
  std::vector<Ref<Object>> AdsNetworks_RewardVideo;
  std::vector<Ref<Object>> AdsNetworks_Fullscreen;
  bool fullscreenOnly = false;

  void ShowRewardedVideo();
  void ShowFullscreenAds();
  void AdsDisplayFailed();
  void RewardGoldNow(int amount);
  void RewardXPNow(int amount);

 private:
  void onCreate() override;
};

/// One ad network. This platform has none, so each ad is a short placeholder that reports itself
/// watched to the end, as a network's test mode does.
class AdsServiceManager final : public Component {
 public:
  static constexpr float kPlaceholderLength = 1;  ///< s

  void ShowRewardedVideo(int GoldAmount);
  void ShowFullscreenAds(int XPAmount);
  /// The placeholder's end: how the network reports a rewarded video.
  void VideoFinished();

 private:
  void onCreate() override;

  int requestedGold_ = 0;
  float lastPaid_ = -1e9f;  ///< s of game time
};

/// Hears the ad service's events, none of which asks anything of the game.
class AdsEventListener final : public Component {};

/// Counts the share and ad clicks of one visit of its panel, and shows the daily-limit panel past
/// their limits.
class DailyLimitCounter final : public Component {
 public:
  Ref<Object> dailyPanel;
  int shareCount = 0;
  int adWatchCount = 0;

  void ShareFbClicked();
  void AdWatchClicked();
  void LikeFbClicked() {}
};

}  // namespace skyrend
