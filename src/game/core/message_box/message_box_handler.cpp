/*
 * Puts a yes/no question before quitting: AskToQuit opens the box, and the clicked button's
 * message ends in QuitGame, which quits on yes and on no just logs, leaving the game running.
 */
#include "game/core/message_box/message_box_handler.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/message_box/message_box_caller.h"

namespace skyrend {

COMPONENT(MessageBoxHandler, MESSAGES(QuitGame, MsgBoxYesButton_clicked, MsgBoxNoButton_clicked),
          UNSENT(AskToQuit));

void MessageBoxHandler::AskToQuit() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Are you sure you want to quit the game?");
}

void MessageBoxHandler::QuitGame(bool confirmed) {
  if (confirmed) {
    Device::quit();
  } else {
    logInfo("No");
  }
}

}  // namespace skyrend
