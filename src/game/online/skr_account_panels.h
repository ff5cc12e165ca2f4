#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class TextField;

/// Gives the backend account that the game is logged in with an e-mail login.
class CreateSKRAccountManager final : public Component {
 public:
  Ref<TextField> txtEmailAddress;
  Ref<TextField> txtPassword;
  Ref<TextField> txtConfirmNewPassword;
  Ref<Object> btnSubmit;

  /// The part of the e-mail before its first "@", without ".", "+", "_" and "-".
  static std::string userName(const std::string& email);

  void btnSubmit_OnClick();
  void SubmitNewPassword();

 private:
  void onEnable() override;
  void say(const std::string& text);
};

/// Asks the backend to mail a temporary password.
class ForgetPasswordController final : public Component {
 public:
  void btnForgetPassword();
  void MsgBoxOKInputButton_clicked(const std::string& input);
};

/// Signs out of the backend, wipes the local data and quits.
class LogoutSKRAccount final : public Component {
 public:
  void btnLogoutAccount();
  void MsgBoxOKButton_clicked();
};

}  // namespace skyrend
