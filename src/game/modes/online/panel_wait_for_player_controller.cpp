#include "game/modes/online/panel_wait_for_player_controller.h"

#include "engine/ui/text.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/show.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(PanelWaitForPlayerController, FIELDS(panel, txtTitle, txtCountUp),
          MESSAGES(PhotonPlayerConnected, OnPlayerLeft),
          UNSENT(StartWaitForPlayer, StopWaitForPlayer, UpdateCountText));

void PanelWaitForPlayerController::onCreate() {
  if (txtTitle) txtTitle->text = "Waiting for more players to join";
  show(panel, false);
}

void PanelWaitForPlayerController::StartWaitForPlayer() {
  GlobalGameSession::displaySummaryPanel = false;
  GlobalGameSession::save();
  UpdateCountText();
  show(panel, true);
}

void PanelWaitForPlayerController::StopWaitForPlayer() {
  GlobalGameSession::displaySummaryPanel = true;
  GlobalGameSession::save();
  show(panel, false);
}

// The game is paused while the panel waits: once it runs again, by the host's word, it waits no
// more, also for a player who joined and never hears the host close the room.
void PanelWaitForPlayerController::onFrame() {
  if (panel && panel->activeSelf() && Clock::scale() > 0) StopWaitForPlayer();
}

void PanelWaitForPlayerController::UpdateCountText() {
  const auto awaited = property<int>(Realtime::roomProperties(), "min_new_join_player_allow");
  if (!awaited || !txtCountUp || !Realtime::inRoom()) return;
  txtCountUp->text = fmt::format("{}/{}", Realtime::room()->playerCount, *awaited + 1);
}

void PanelWaitForPlayerController::PhotonPlayerConnected(Ref<Player> /*player*/) {
  UpdateCountText();
}

void PanelWaitForPlayerController::OnPlayerLeft(Ref<Player> /*player*/) { UpdateCountText(); }

}  // namespace skyrend
