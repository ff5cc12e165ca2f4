/*
 * Adds player rows to two scroll lists and removes them again. Rows pass through addRow, but only
 * those made by TeamDivider, which the test buttons use as well, enter playerList_, where the
 * delete and clear methods look for them.
 */
#include "game/ui/behaviours/team_generator.h"

#include "engine/core.h"
#include "engine/ui/widgets.h"
#include "game/cockpit/cameras/menu_cameras.h"

namespace skyrend {

COMPONENT(PlayerInfo, FIELDS(playerName, playerId));
COMPONENT(TeamGenerator, FIELDS(row, teamA, teamB, playerCount),
          UNSENT(TeamDivider, TeamDividerDelete, TeamDividerClear, TestplayerDividerA,
                 TestplayerDividerB, TeamGenerateClicked, KeepScrollBarBottom, btnExit_OnClick));

PlayerInfo& TeamGenerator::addRow(const std::string& name, int teamSide) {
  PlayerInfo& info = *row.instantiate(&(teamSide == 0 ? teamA : teamB)->object()).get<PlayerInfo>();
  info.playerName->text = name;
  // Follows the new row, so that the latest entry is in view.
  KeepScrollBarBottom(teamSide);
  return info;
}

void TeamGenerator::TeamDivider(int id, const std::string& name, int teamSide) {
  playerList_.emplace_back(addRow(name, teamSide))->playerId = id;
}

void TeamGenerator::addTestPlayer(int teamSide) {
  // Ids from 0 to 99 are drawn without a check for repeats; of rows that share an id,
  // TeamDividerDelete removes only the first.
  const int id = randomInt(0, 100);
  TeamDivider(id, "player" + toText(id), teamSide);
}

void TeamGenerator::TeamDividerDelete(int id) {
  const auto found =
      std::ranges::find(playerList_, id, [](Ref<PlayerInfo> info) { return info->playerId; });
  if (found == playerList_.end()) return;
  (*found)->object().destroy();
  playerList_.erase(found);
}

void TeamGenerator::TeamDividerClear() {
  // The list is emptied before the rows are destroyed, so it holds no references to rows that are
  // gone.
  for (const Ref<PlayerInfo> info : std::exchange(playerList_, {})) info->object().destroy();
}

void TeamGenerator::TeamGenerateClicked() {
  // Alternates the sides, beginning with A: a playerCount of 5 puts Player0, 2 and 4 in A and
  // Player1 and 3 in B.
  for (int i = 0; i < playerCount; ++i) addRow("Player" + toText(i), i % 2);
}

void TeamGenerator::KeepScrollBarBottom(int teamSide) {
  (teamSide == 0 ? teamA : teamB)->scrollToBottom();
}

void TeamGenerator::btnExit_OnClick() {
  // The flag is static and would outlast this battle, so it is lifted before the game is stopped.
  DisableCameraMovement::disableCameraMovement = false;
  Scene::find("FlightEnvironment")->broadcastRequired("GameStop");
}

}  // namespace skyrend
