/*
 * Puts the questions of a profile restore to the player through MessageBoxCaller; the warning's
 * Yes comes back as MsgBoxYesButton_clicked, which opens the e-mail prompt.
 */
#include "game/online/restore_profile_controller.h"

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"

namespace skyrend {

COMPONENT(RestoreProfileController, MESSAGES(MsgBoxYesButton_clicked),
          UNSENT(PromptForRestoreProfile, PromptForEmail, PromptForPassword));

void RestoreProfileController::PromptForRestoreProfile() {
  // The Yes/No kind of box matters: its Yes arrives as MsgBoxYesButton_clicked, the one message
  // this component registers. A No has no handler here, so it leaves the profile alone.
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "WARNING! Restore player profile from the internet \nwill overwrite the "
                        "existing local profile.\n\nDo you want to continue?",
                        colors::kRed);
}

void RestoreProfileController::PromptForEmail() {
  MessageBoxCaller::prompt(object(), "Please type your registered email address", 50,
                           MessageBoxCaller::Entry::Email);
}

void RestoreProfileController::PromptForPassword() {
  MessageBoxCaller::prompt(object(), "Please type your password", 20,
                           MessageBoxCaller::Entry::Password);
}

}  // namespace skyrend
