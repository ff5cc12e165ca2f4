#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/store/web_request.h"

namespace skyrend {

/// One leaderboard row of a battle.
struct LeaderboardEntry {
  std::string player_id;
  std::string team_id;
  std::string callsign;
  int airkill = 0;
  int groundkill = 0;
  int navalkill = 0;
  int death = 0;
  int bailout = 0;
  int victory = 0;
  int friendly_kill = 0;
  int rescue = 0;
  int score = 0;
};

/// The game's web service, as the battle summary enters a finished battle in its records.
class BattleRecords : public Component {
 public:
  /// None when the entry has no player id.
  virtual WebRequest Leaderboard_Add(const LeaderboardEntry& entry) const = 0;
  /// Adds a battle's score to the total of the player's squadron, if he is in one.
  virtual void addSquadronScore(int score) const = 0;
};

}  // namespace skyrend
