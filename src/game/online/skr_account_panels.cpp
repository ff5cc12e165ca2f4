/*
 * Runs three account dialogs against the backend: adding an e-mail login, mailing password
 * recovery, and logging out. Each starts from a button message; the last two continue when the
 * message box reports its answer. Backend replies arrive later through a success and a failure
 * callback, so these hold a Ref to their component and test it before touching the panel.
 */
#include "game/online/skr_account_panels.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/ui/text_field.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/online_services.h"
#include "services/backend/backend.h"

namespace skyrend {
namespace {

constexpr int kShortestPassword = 6;
constexpr int kLongestEmail = 50;

// A field that is not wired up reads as empty, so a missing password field ends in the length
// refusal rather than a null access.
std::string textOf(const Ref<TextField>& field) { return field ? field->text : std::string(); }

std::string refusalText(const BackendError& error) {
  switch (error.code) {
    case 1004: return "Invalid TitleId";
    case 1005: return "Invalid Email Address";
    case 1006: return "Email Address Not Available";
    case 1007: return "Invalid Username";
    case 1008: return "Invalid Password";
    case 1009: return "Username Not Available";
    case 1011: return "Account Already Linked";
    // Codes without a text of their own show the backend's message unchanged.
    default: return error.message;
  }
}

}  // namespace

COMPONENT(CreateSKRAccountManager,
          FIELDS(txtEmailAddress, txtPassword, txtConfirmNewPassword, btnSubmit),
          MESSAGES(btnSubmit_OnClick), UNSENT(SubmitNewPassword));
COMPONENT(ForgetPasswordController, MESSAGES(btnForgetPassword, MsgBoxOKInputButton_clicked));
COMPONENT(LogoutSKRAccount, MESSAGES(btnLogoutAccount, MsgBoxOKButton_clicked));

std::string CreateSKRAccountManager::userName(const std::string& email) {
  // Without an "@", find gives npos and substr keeps the whole string. "jo.ann+x@mail" becomes
  // "jo.ann+x" here and "joannx" after the erase.
  std::string name = email.substr(0, email.find('@'));
  std::erase_if(name, [](char c) { return c == '.' || c == '+' || c == '_' || c == '-'; });
  return name;
}

void CreateSKRAccountManager::onEnable() {
  // Runs whenever the panel is enabled, so a password typed earlier does not reappear when it is
  // opened again.
  for (const Ref<TextField>& field : {txtEmailAddress, txtPassword, txtConfirmNewPassword}) {
    if (field) field->text.clear();
  }
}

void CreateSKRAccountManager::say(const std::string& text) {
  MessageBoxCaller::notice(object(), text);
}

void CreateSKRAccountManager::btnSubmit_OnClick() {
  // Sent ahead of the checks because say() passes no colour with its notices.
  sendUp(MessageBoxCaller::MessageBox_Color, colors::kRed);
  const std::string password = textOf(txtPassword);
  // Counts characters, not bytes: five are refused, six pass.
  if (characterCount(password) < kShortestPassword) {
    return say("Password cannot be blank or less than 6 characters!");
  }
  if (textOf(txtConfirmNewPassword) != password) return say("Password confirmation doesn't match!");
  // The e-mail login is added to the account already signed in, so without a session there is
  // nothing to add it to.
  if (!Backend::client().signedIn()) {
    return say("Unable to access server for login.\nPlease report this issue to " +
               OnlineServices::supportEmail() + ".");
  }
  if (btnSubmit) btnSubmit->setActive(false);
  SubmitNewPassword();
}

void CreateSKRAccountManager::SubmitNewPassword() {
  const std::string email = textOf(txtEmailAddress);
  const std::string password = textOf(txtPassword);
  // The callbacks copy the address and password as well as this Ref, since the fields may be
  // cleared or the panel gone by the time the backend answers.
  const Ref<CreateSKRAccountManager> self = this;
  Backend::client().addEmailLogin(
      email, password, userName(email),
      [self, email, password] {
        // Comes before the test of self: the login now exists on the backend, so it is stored even
        // if the panel has been destroyed meanwhile.
        LoginSKRAccountPanelController::SaveEmailPasswordLocally(email, password);
        if (!self) return;
        self->say("SKR Account create successfully.");
        self->object().setActive(false);
      },
      [self](const BackendError& error) {
        if (self) self->say(refusalText(error));
      });
  if (btnSubmit) btnSubmit->setActive(true);
}

void ForgetPasswordController::btnForgetPassword() {
  MessageBoxCaller::prompt(object(), "Please enter your email address.", kLongestEmail,
                           MessageBoxCaller::Entry::Email, colors::kRed);
}

void ForgetPasswordController::MsgBoxOKInputButton_clicked(const std::string& input) {
  // Confirming an empty box sends no request and shows no notice.
  if (input.empty()) return;
  const Ref<ForgetPasswordController> self = this;
  Backend::client().sendRecoveryEmail(
      input,
      [self, input] {
        if (!self) return;
        MessageBoxCaller::notice(
            self->object(),
            "Reset password instructions has been sent to: " + input + "\nPlease check your email.",
            colors::kGreen);
      },
      [self](const BackendError& error) {
        if (self) MessageBoxCaller::notice(self->object(), error.message, colors::kYellow);
      });
}

void LogoutSKRAccount::btnLogoutAccount() {
  MessageBoxCaller::ask(
      object(), MessageBoxCaller::MessageBoxOKCancel,
      "Tap OK to logout account and quit game.\n You could relaunch this game after logout!",
      colors::kRed);
}

void LogoutSKRAccount::MsgBoxOKButton_clicked() {
  // Quitting comes last, after the session has been ended and the local data deleted, so the next
  // launch does not start from the old account's data.
  Backend::client().signOut();
  CorvaCloud::DeleteAll();
  Device::quit();
}

}  // namespace skyrend
