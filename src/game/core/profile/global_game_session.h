#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace skyrend {

class Picture;
class Text;

/// What the player has achieved in this battle. Whoever changes a counter calls `save` afterwards.
/// As a component it is the summary panel, which turns the counters into rewards.
class GlobalGameSession final : public Component {
 public:
  static inline int my_Air_kills = 0;
  static inline int my_Ground_kills = 0;
  static inline int my_Naval_kills = 0;
  static inline int my_FriendlyKills = 0;
  static inline int my_Death = 0;
  static inline int my_Eject = 0;
  static inline int my_Rescue = 0;
  static inline int my_victories = 0;
  static inline int my_completion_bonus = 0;  ///< XP
  static inline float gLoad = 0;              ///< g, at this moment
  static inline float gGain = 0;              ///< g of tolerance gained
  static inline bool isPrivateRoom = false;   ///< no XP is earned there
  static inline bool displaySummaryPanel = false;

  // These are not stored.
  static inline int my_Assist_kills = 0;
  static inline int my_score = 0;
  static inline int my_TotalScores = 0;
  static inline int my_XP = 0;
  static inline bool returnToCoopScene = false;
  static inline float gameSessionStartTime = 0;           ///< s of game time
  static inline std::string player_destroyed_item_names;  ///< each followed by ","

  static void save();
  static void load();
  /// Begins a new battle's counting.
  static void reset();

  Ref<Object> btnDismiss;
  Ref<Text> OutCome, Callsign, MaxG, MaxGgain, XPEarn, TotalScore;
  Ref<Text> AirKills, GroundKills, NavalKills, AssistKills, FriendlyKills, Death, Bailouts;
  Ref<Picture> TopBorder;
  AudioClipPtr ScoreSound;  ///< a tick of the count

 private:
  void onCreate() override;
  void onStart() override;
  void SlowStart();
  /// Adds the battle to the web service's leaderboard; nothing waits for the outcome.
  Routine SubmitLeaderboard();
  void showRemark();
  void showCounters();
  void VictoryResult();
  void DefeatedResult();
  void UpdateProfileScore(bool isVictory);
  void ScoreUpdate();
  void reset_summary();

  int maxScore_ = 0;  ///< where the count ends
  int counted_ = 0;
};

}  // namespace skyrend
