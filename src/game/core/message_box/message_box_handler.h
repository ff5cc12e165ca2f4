#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// For a quit button: asks first.
class MessageBoxHandler final : public Component {
 public:
  void AskToQuit();
  void QuitGame(bool confirmed);

 private:
  void MsgBoxYesButton_clicked() { QuitGame(true); }
  void MsgBoxNoButton_clicked() { QuitGame(false); }
};

}  // namespace skyrend
