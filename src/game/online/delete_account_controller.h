#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Deletes everything of the player's on this device, after a confirmation, and quits. The
/// account itself stays on the services.
class DeleteAccountController final : public Component {
 public:
  void btnDeleteAccount();
  void MsgBoxYesButton_clicked();
};

}  // namespace skyrend
