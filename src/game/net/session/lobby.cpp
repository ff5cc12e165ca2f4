/*
 * Shows a connection error left in networkErrorString as a message box at the start, turning two
 * known causes into advice and quoting other causes as they are.
 */
#include "game/net/session/lobby.h"

#include "engine/ui/text.h"
#include "game/core/message_box/message_box_caller.h"

namespace skyrend {

COMPONENT(NetworkIssueController);
STATICS(NetworkIssueController, networkErrorString);

std::string NetworkIssueController::notice(const std::string& cause) {
  if (cause == "Error" || cause == "ExceptionOnConnect") {
    return "Failed To Connect to game server.\nCheck your internet connection or Retry later.";
  }
  return "Unknown Network Error:\n" + cause;
}

void NetworkIssueController::onStart() {
  if (networkErrorString.empty()) return;
  logInfo("the last battle could not connect: {}", networkErrorString);
  // The exchange empties the cause, so the next start stays silent unless a new one is set.
  MessageBoxCaller::notice(object(), notice(std::exchange(networkErrorString, {})));
}

}  // namespace skyrend
