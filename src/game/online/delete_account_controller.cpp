/*
 * Asks for confirmation and, on Yes, signs out of the backend, empties the settings store and
 * quits the game.
 */
#include "game/online/delete_account_controller.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/store/corva_cloud.h"
#include "services/backend/backend.h"

namespace skyrend {

COMPONENT(DeleteAccountController, MESSAGES(btnDeleteAccount, MsgBoxYesButton_clicked));

void DeleteAccountController::btnDeleteAccount() {
  MessageBoxCaller::ask(
      object(), MessageBoxCaller::MessageBoxYESNO,
      "Permanently delete all user account data and purchases.\nDo you want to continue?",
      colors::kRed);
}

void DeleteAccountController::MsgBoxYesButton_clicked() {
  Backend::client().signOut();
  CorvaCloud::DeleteAll();
  // Quitting comes last, once the store is empty, and drops whatever the running game still holds
  // in memory.
  Device::quit();
}

}  // namespace skyrend
