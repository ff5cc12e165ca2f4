#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Tells how to reach the game's support, and opens a mail that carries what the support needs to
/// find the player's records.
class CustomerSupportController final : public Component {
 public:
  static std::string mailSubject();

  void ContactSupport();
  void MsgBoxYesButton_clicked();
};

}  // namespace skyrend
