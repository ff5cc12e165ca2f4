#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"

namespace skyrend {

class ScrollList;
class Text;

/// A player's row in a team's list.
class PlayerInfo final : public Component {
 public:
  Ref<Text> playerName;
  int playerId = 0;
};

/// Fills the lists of two teams with players. Side 0 is team A, and any other team B.
class TeamGenerator final : public Component {
 public:
  Template row;  ///< with a PlayerInfo
  Ref<ScrollList> teamA;
  Ref<ScrollList> teamB;
  int playerCount = 0;  ///< of the rows that TeamGenerateClicked makes

  void TeamDivider(int id, const std::string& name, int teamSide);
  void TeamDividerDelete(int id);
  void TeamDividerClear();
  void TestplayerDividerA() { addTestPlayer(0); }
  void TestplayerDividerB() { addTestPlayer(1); }
  /// Its rows have no id, and are never removed.
  void TeamGenerateClicked();
  void KeepScrollBarBottom(int teamSide);
  void btnExit_OnClick();

 private:
  PlayerInfo& addRow(const std::string& name, int teamSide);
  void addTestPlayer(int teamSide);

  std::vector<Ref<PlayerInfo>> playerList_;
};

}  // namespace skyrend
