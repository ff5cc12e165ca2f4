/*
 * Ends the game in two ways: a button that asks first, whose yes answer arrives as
 * MsgBoxYesButton_clicked, and the Escape key, which quits without a question unless the player is
 * typing.
 */
#include "game/ui/menu/quitting.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/core/message_box/message_box_caller.h"

namespace skyrend {

COMPONENT(QuitButtonHandler, MESSAGES(QuitButtonClicked, MsgBoxYesButton_clicked));
COMPONENT(QuitOnEscapeOrBack);

void QuitButtonHandler::QuitButtonClicked() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO, quitMessage);
}

void QuitButtonHandler::MsgBoxYesButton_clicked() { Device::quit(); }

void QuitOnEscapeOrBack::onFrame() {
  if (Input::pressed("Escape") && !Ui::typing()) Device::quit();
}

}  // namespace skyrend
