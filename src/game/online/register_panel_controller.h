#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/profile/callsign_characters.h"

namespace skyrend {

/// The pilot profile's prompts: a new callsign, which the web service keeps unique, and the
/// registration of the profile with the service by e-mail and password.
class RegisterPanelController final : public Component, public CallsignCharacters {
 public:
  Ref<Object> UILoadingPanel;
  int promptIndex = 0;  ///< of the open prompt: 1 callsign, 2 e-mail, 3 password
  Ref<Object> FreeGoldMan;
  Ref<Object> androidGameSaveController;

  /// Why the callsign may not be had, by the local rules; empty when it may.
  static std::optional<std::string> callsignRefusal(const std::string& callsign);

  void PromptForCallsign();
  void PromptForEmail();
  void PromptForPassword();
  Routine MsgBoxOKInputButton_clicked(std::string value);
  Routine RegisterProfile();

 private:
  void onStart() override;
  Routine changeCallsign(std::string callsign);
  void say(const std::string& text);

  std::string email;
  std::string password;
};

}  // namespace skyrend
