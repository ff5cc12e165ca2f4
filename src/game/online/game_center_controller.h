#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/core/profile/platform_player.h"

namespace skyrend {

/// The player's identity with the platform's game services. As a component it asks, every few
/// days, for a full copy of the settings store in the transaction log.
class GameCenterController final : public Component, public PlatformPlayer {
 public:
  /// A battle's scores by leaderboard name. This platform's game services keep none, so nothing
  /// sends them.
  static std::map<std::string, int> ReportAllScores(bool victory);
  /// Whether a full save is due today, the day of the year, and notes it when it is.
  static bool fullSaveDue(int today);

  void LateStart();
  void SignIn() { broadcast("_signIn"); }
  void SignOut() { broadcast("_signOut"); }
  void showLeaderboards() { broadcast("_showLeaderboards"); }
  void showAchievements() { broadcast("_showAchievements"); }

 private:
  void onCreate() override { LoadPlayerID(); }
  void onStart() override;
};

}  // namespace skyrend
