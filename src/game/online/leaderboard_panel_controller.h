#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace skyrend {

class Text;

/// One row of the leaderboard.
class LeaderboardPanelItemController final : public Component {
 public:
  Ref<Text> textRank;
  Ref<Text> textCallsign;
  Ref<Text> textAir_GND_Kill;
  Ref<Text> textNavalKill;
  Ref<Text> textDeath;
  Ref<Text> textBailout;
  Ref<Text> textVictory;
  Ref<Text> textFriendlyKill;
  Ref<Text> textRescue;
  Ref<Text> textTotalScore;
};

/// The web service's leaderboard: the player's own row first, then the best.
class LeaderboardPanelController final : public Component {
 public:
  Template leaderboardPanelItem_prefab;
  Template leaderboardPanelDivider_prefab;
  Ref<Object> leaderboardContentPanel;
  static inline float lastLoadDataTime = 0;  ///< s of game time when the last load began

  void LoadLeaderboardData();
  Routine _LoadLeaderboardData();
  void MsgBoxOKButton_clicked();
  static int GetTotalScore(int airkill, int gndkill, int navalkill, int rescue, int death,
                           int friendlykill);

 private:
  /// False when the record is malformed, which ends the list.
  bool addRow(const std::string& record, bool first);
};

}  // namespace skyrend
