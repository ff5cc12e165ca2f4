/*
 * Shows the support address and the device id in a Yes/No box and, on Yes, opens a mail whose
 * subject identifies the player, the device and the game's version. The box reports back to this
 * object, which is how Yes reaches MsgBoxYesButton_clicked.
 */
#include "game/online/customer_support_controller.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/global_security.h"
#include "game/online/game_center_controller.h"
#include "game/online/online_services.h"
#include "services/http/http.h"

namespace skyrend {

COMPONENT(CustomerSupportController, MESSAGES(ContactSupport, MsgBoxYesButton_clicked));

std::string CustomerSupportController::mailSubject() {
  // The brackets hold, in order, the player id, the device id, the MD5 sum of the platform's
  // device id and the model.
  return fmt::format("Callsign: {} [{}][{}][{}][{}] ver[{}]", GlobalPilotProfile::profileCallsign,
                     GameCenterController::LoadPlayerID(), GlobalSecurity::DeviceID(),
                     GlobalSecurity::Md5Sum(Device::id()), Device::model(), Global::gameVersion);
}

void CustomerSupportController::ContactSupport() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Thanks for playing Skyrend, for any issues with the game, please contact "
                        "us via email at " +
                            OnlineServices::supportEmail() +
                            ".\n Device ID: " + GlobalSecurity::DeviceID());
}

void CustomerSupportController::MsgBoxYesButton_clicked() {
  // The subject has spaces and brackets, and a callsign might hold "&", which would end the
  // subject early if it were not escaped.
  Device::openUrl("mailto:" + OnlineServices::supportEmail() +
                  "?subject=" + Http::escape(mailSubject()));
}

}  // namespace skyrend
