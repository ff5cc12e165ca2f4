#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Quits the game after asking.
class QuitButtonHandler final : public Component {
 public:
  static constexpr const char* quitMessage = "Are you sure you want to quit the game?";

  void QuitButtonClicked();

 private:
  void MsgBoxYesButton_clicked();
};

/// Quits at once on Escape, which is also a phone's back button.
class QuitOnEscapeOrBack final : public Component {
 private:
  void onFrame() override;
};

}  // namespace skyrend
