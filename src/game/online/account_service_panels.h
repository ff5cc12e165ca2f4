#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class TextField;

/// Signs in to the e-mail account service, and hands over to the settings store's account
/// manager, which loads the account's saved data.
class PlayerLoginPanelController final : public Component {
 public:
  Ref<TextField> inputEmail;
  Ref<TextField> inputPassword;
  Ref<Object> btnSignIn;
  Ref<Object> btnExit;
  Ref<Object> panelLoading;

  /// Why the typed values cannot be sent; empty when they can.
  static std::string refusal(const std::string& email, const std::string& password);

  void btnSignIn_OnClick();
  Routine SignIn();
  void btnForgotPassword_OnClick();
  Routine MsgBoxOKInputButton_clicked(std::string email);
  void btnExit_OnClick();
  void MsgBoxYesButton_clicked();
  void AccountLoadFailed();

 private:
  void onStart() override;
  void idle();
  void say(const std::string& text);
};

/// Makes an account on the e-mail account service, then signs in with it.
class AccountCreatePanelController final : public Component {
 public:
  Ref<TextField> txtEmail;
  Ref<TextField> txtPassword;
  Ref<TextField> txtConfirmPassword;
  Ref<TextField> txtEmailSignIn;
  Ref<TextField> txtPasswordSignIn;
  Ref<Object> panelPlayerLogin;
  Ref<Object> panelAgreement;
  Ref<Object> btnSignUp;

  void btnSignUp_OnClick();
  void btnAgree_OnClick();
  Routine SignUp_Step_1();
  Routine SignUp_Step_2();

 private:
  void say(const std::string& text);
  void showButton(bool shown);
};

}  // namespace skyrend
