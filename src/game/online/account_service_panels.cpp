/*
 * Runs sign-in, password recovery and sign-up over requests to the account service. Each routine
 * sends one request, waits frame by frame until it is done, and reads error() before text(). What
 * an empty text means depends on the request: wrong credentials at sign-in, an unknown address at
 * recovery, a free address at the e-mail check. Sign-up passes through the typed-value checks, the
 * agreement, the address check and the creation, then fills the sign-in panel and broadcasts
 * SignIn to it, so a new account reaches its access token and LoadData by the usual path.
 */
#include "game/online/account_service_panels.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/text_field.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/store/global_security.h"
#include "game/online/corva_cloud_data_storage_manager.h"
#include "game/online/skr_account_www.h"

namespace skyrend {
namespace {

constexpr int kShortestPassword = 6;
constexpr int kLongestEmail = 50;
constexpr const char* kEmailKey = "SignInEmail";
// Belongs to Credentials, while the two keys beside it belong to Preferences.
constexpr const char* kPasswordKey = "SignInPassword";
constexpr const char* kWelcomedKey = "SignInFirstTime";

// A field that is not set reads as blank, so the checks refuse it like an empty entry.
std::string textOf(const Ref<TextField>& field) { return field ? field->text : std::string(); }

void setActive(const Ref<Object>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

COMPONENT(PlayerLoginPanelController,
          FIELDS(inputEmail, inputPassword, btnSignIn, btnExit, panelLoading),
          MESSAGES(btnSignIn_OnClick, SignIn, btnForgotPassword_OnClick,
                   MsgBoxOKInputButton_clicked, MsgBoxYesButton_clicked, AccountLoadFailed),
          UNSENT(btnExit_OnClick));
COMPONENT(AccountCreatePanelController,
          FIELDS(txtEmail, txtPassword, txtConfirmPassword, txtEmailSignIn, txtPasswordSignIn,
                 panelPlayerLogin, panelAgreement, btnSignUp),
          MESSAGES(btnSignUp_OnClick, btnAgree_OnClick, SignUp_Step_1, SignUp_Step_2));

// Names the first problem only, and serves both panels. Five characters are refused and six pass;
// a blank password counts 0 and falls under the same text. The address is only tested for being
// empty.
std::string PlayerLoginPanelController::refusal(const std::string& email,
                                                const std::string& password) {
  if (email.empty()) return "Email address cannot be blank!";
  if (characterCount(password) < kShortestPassword) {
    return "Password cannot be blank or less than 6 characters!";
  }
  return {};
}

void PlayerLoginPanelController::onStart() {
  if (inputEmail && Preferences::has(kEmailKey))
    inputEmail->text = Preferences::getString(kEmailKey);
  if (const auto password = Credentials::get(kPasswordKey); password && inputPassword) {
    inputPassword->text = *password;
  }
  if (!Preferences::has(kWelcomedKey)) {
    MessageBoxCaller::notice(object(),
                             "WELCOME\nSign up an account with us and all existing \ngame data "
                             "will be saved permanently online.");
    Preferences::setInt(kWelcomedKey, 1);
  }
}

void PlayerLoginPanelController::say(const std::string& text) {
  MessageBoxCaller::notice(object(), text);
}

void PlayerLoginPanelController::idle() {
  setActive(panelLoading, false);
  setActive(btnSignIn, true);
}

// SignIn makes no check of its own, so the typed values are tested here; the sign-up panel has run
// the same test before it broadcasts SignIn.
void PlayerLoginPanelController::btnSignIn_OnClick() {
  const std::string problem = refusal(textOf(inputEmail), textOf(inputPassword));
  if (!problem.empty()) return MessageBoxCaller::notice(object(), problem, colors::kRed);
  broadcast("SignIn");
}

Routine PlayerLoginPanelController::SignIn() {
  sendUp(MessageBoxCaller::MessageBox_Color, colors::kRed);
  setActive(btnSignIn, false);
  setActive(panelLoading, true);
  // Copied before the wait, so the pair that gets stored is the pair that was sent, even if the
  // fields change meanwhile.
  const std::string email = textOf(inputEmail);
  const std::string password = textOf(inputPassword);
  const WebRequest request = SKRAccountWWW::AccountSignIn(email, GlobalSecurity::Sha256(password));
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    say("Account sign in failed!\n" + request.error());
  } else if (!request.text().empty()) {
    Preferences::setString(kEmailKey, email);
    Credentials::set(kPasswordKey, password);
    // Set before LoadData is broadcast, so that the token is in place when the load begins.
    CorvaCloudDataStorageManager::access_token = request.text();
    // Leaves without idle(): the loading panel stays up during the load, and AccountLoadFailed
    // takes it down if that fails.
    co_return static_cast<void>(broadcast("LoadData"));
  } else {
    say("Wrong email or password!. Try again!");
  }
  idle();
}

// A load that fails after the sign-in must not leave the panel waiting for good.
void PlayerLoginPanelController::AccountLoadFailed() { idle(); }

void PlayerLoginPanelController::btnForgotPassword_OnClick() {
  MessageBoxCaller::prompt(object(), "Please enter your account's email address", kLongestEmail,
                           MessageBoxCaller::Entry::Email, colors::kGrey);
}

// The address comes by value, so the routine keeps its own copy across the frames it waits.
Routine PlayerLoginPanelController::MsgBoxOKInputButton_clicked(std::string email) {
  if (email.empty()) co_return;
  const WebRequest request = SKRAccountWWW::AccountForgotPassword(email);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) co_return say("Unable to contact server! Try again later.");
  if (request.text().empty()) {
    co_return say("Unable to find your email address: " + email +
                  "\nPlease make sure enter the same email of your account.");
  }
  // The service answers with the address in lower case, whatever was typed.
  if (toLower(request.text()) == toLower(email)) {
    co_return say(
        "Your password has been reset.\nA temporary password sent to your email "
        "address: " +
        request.text());
  }
  say(request.text());
}

void PlayerLoginPanelController::btnExit_OnClick() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Do you want to exit the game?", colors::kRed);
}

void PlayerLoginPanelController::MsgBoxYesButton_clicked() { Device::quit(); }

void AccountCreatePanelController::say(const std::string& text) {
  MessageBoxCaller::notice(object(), text);
}

void AccountCreatePanelController::showButton(bool shown) { setActive(btnSignUp, shown); }

void AccountCreatePanelController::btnSignUp_OnClick() {
  sendUp(MessageBoxCaller::MessageBox_Color, colors::kRed);
  std::string problem = PlayerLoginPanelController::refusal(textOf(txtEmail), textOf(txtPassword));
  // Each later check runs only while no problem is found, so with a good password and a blank
  // confirmation the player reads that it is blank, not that it doesn't match.
  if (problem.empty() && textOf(txtConfirmPassword).empty()) {
    problem = "Confirm password cannot be blank!";
  }
  if (problem.empty() && textOf(txtConfirmPassword) != textOf(txtPassword)) {
    problem = "Password confirmation doesn't match!";
  }
  if (!problem.empty()) return say(problem);
  setActive(panelAgreement, true);
}

void AccountCreatePanelController::btnAgree_OnClick() {
  setActive(panelAgreement, false);
  broadcast("SignUp_Step_1");
}

Routine AccountCreatePanelController::SignUp_Step_1() {
  showButton(false);
  const WebRequest request = SKRAccountWWW::AccountEmailCheck(textOf(txtEmail));
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    say("Email check failed!\n" + request.error());
  } else if (!request.text().empty()) {
    say("Your email is already exist in our system.\nPlease use Forgot Password to recover your "
        "account.");
  } else {
    // The button stays hidden here, because step 2 goes straight on and shows it again at both of
    // its ends.
    co_return static_cast<void>(broadcast("SignUp_Step_2"));
  }
  showButton(true);
}

Routine AccountCreatePanelController::SignUp_Step_2() {
  sendUp(MessageBoxCaller::MessageBox_Color, colors::kRed);
  const std::string email = textOf(txtEmail);
  const std::string password = textOf(txtPassword);
  const WebRequest request = SKRAccountWWW::AccountSignUp(email, GlobalSecurity::Sha256(password));
  while (!request.isDone()) co_await nextFrame();
  // A refusal is an error too: the account was not made, and nothing local may be wiped for it.
  if (!request.error().empty()) {
    say("Account sign up failed!\n" + request.error());
    co_return showButton(true);
  }
  // The mark set below shows that an account was linked here before, so the local data is wiped
  // for the new one; without the mark it stays. The mark has to be set after the wipe, which would
  // otherwise take it along.
  if (CorvaCloud::HasKey("AccountLinked")) {
    CorvaCloud::DeleteAll();
    Preferences::setInt(kWelcomedKey, 1);
  }
  CorvaCloud::SetFloat("AccountLinked", 1);
  // SignIn reads the sign-in panel's fields, so they are filled, and the panel made active, before
  // the message goes to it.
  if (txtEmailSignIn) txtEmailSignIn->text = email;
  if (txtPasswordSignIn) txtPasswordSignIn->text = password;
  setActive(panelPlayerLogin, true);
  object().setActive(false);
  if (panelPlayerLogin) panelPlayerLogin->broadcast("SignIn");
  showButton(true);
}

}  // namespace skyrend
