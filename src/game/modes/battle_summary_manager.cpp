#include "game/modes/battle_summary_manager.h"

#include "engine/core.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/store/backend_requests.h"

namespace skyrend {

COMPONENT(BattleSummaryManager, FIELDS(UnClickablePanel, summaryPanel), MESSAGES(SlowStart));

void BattleSummaryManager::onCreate() {
  if (!GlobalGameSession::displaySummaryPanel) return;
  BackendRequests::prevent_download_data = true;
  UnClickablePanel->setActive(true);
}

void BattleSummaryManager::onStart() { callAfter("SlowStart", 1); }

void BattleSummaryManager::SlowStart() {
  GlobalGameSession::load();
  // Also lifts the cover if the flag was set but never stored, which would lock the menu for good.
  UnClickablePanel->setActive(GlobalGameSession::displaySummaryPanel);
  if (GlobalGameSession::displaySummaryPanel) summaryPanel->object().setActive(true);
}

}  // namespace skyrend
