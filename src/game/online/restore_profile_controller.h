#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Begins a restore of the profile by e-mail address: a warning, then the address. The restore by
/// this device's code covers the same need, so nothing takes the address further.
class RestoreProfileController final : public Component {
 public:
  void PromptForRestoreProfile();
  void MsgBoxYesButton_clicked() { PromptForEmail(); }
  void PromptForEmail();
  void PromptForPassword();
};

}  // namespace skyrend
