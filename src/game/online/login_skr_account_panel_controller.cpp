/*
 * Logs in with the e-mail and password typed into the panel and, on success, moves the game over
 * to that account: ids first, then an emptied store and a reloaded profile, then the saved login
 * and the main scene. The result arrives in a callback, possibly after the panel is gone. The
 * static helpers share two keys, one in the preferences and one in the credential store.
 */
#include "game/online/login_skr_account_panel_controller.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/text_field.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/playfab_login.h"
#include "services/backend/backend.h"

namespace skyrend {
namespace {

constexpr const char* kEmailKey = "Playfab_EmailAddress";
constexpr const char* kPasswordKey = "Playfab_Password";

}  // namespace

COMPONENT(LoginSKRAccountPanelController, FIELDS(txtEmailAddress, txtPassword, btnLogin),
          MESSAGES(btnLoginAccount));

void LoginSKRAccountPanelController::SaveEmailPasswordLocally(std::string_view email,
                                                              std::string_view password) {
  Preferences::setString(kEmailKey, email);
  Credentials::set(kPasswordKey, password);
}

bool LoginSKRAccountPanelController::IsSavedEmailPasswordLocally() {
  // Only the e-mail is looked up, so true does not promise that a password can be read too.
  return Preferences::has(kEmailKey);
}

std::string LoginSKRAccountPanelController::ReadLocallySavedEmail() {
  return Preferences::getString(kEmailKey);
}

std::string LoginSKRAccountPanelController::ReadLocallySavedPassword() {
  return Credentials::get(kPasswordKey).value_or("");
}

void LoginSKRAccountPanelController::onEnable() {
  if (txtEmailAddress) txtEmailAddress->text = ReadLocallySavedEmail();
  if (txtPassword) txtPassword->text = ReadLocallySavedPassword();
}

void LoginSKRAccountPanelController::onStart() {
  if (txtEmailAddress) txtEmailAddress->text.clear();
  if (txtPassword) txtPassword->text.clear();
}

void LoginSKRAccountPanelController::btnLoginAccount() {
  const std::string email = txtEmailAddress ? txtEmailAddress->text : "";
  const std::string password = txtPassword ? txtPassword->text : "";
  // The current session ends before the new login is tried, so a refused login leaves the player
  // signed out of it.
  Backend::client().signOut();
  // The callback tests this reference before it uses the panel, which may be destroyed while the
  // login is under way.
  const Ref<LoginSKRAccountPanelController> self = this;
  Backend::client().loginWithEmail(
      email, password,
      [self, email, password](const LoginResult& result) {
        // The account's own ids: those of the login that this one replaces are no longer ours.
        PlayfabLogin::playerPlayfabID = result.playerId;
        PlayfabLogin::playerEntityKey = result.entityKey;
        // The store must be emptied before the profile loads, or the previous progress would show
        // up under the new account.
        CorvaCloud::DeleteAll();
        GlobalPilotProfile::_LoadSettings();
        // Kept only after success, so a mistyped password does not replace a login saved earlier.
        SaveEmailPasswordLocally(email, password);
        if (self) MessageBoxCaller::notice(self->object(), "SKR Account Login successfully.");
        Scene::load("MainUI");
      },
      [](const BackendError& error) {
        // The shared failure handling lives in PlayfabLogin; without such a component in the scene
        // the error is just logged.
        if (const Ref<PlayfabLogin> login = Scene::first<PlayfabLogin>(Search::All)) {
          login->OnPlayFabGenericFailure(error);
        } else {
          logWarning("backend e-mail login: {}", error.report);
        }
      });
}

}  // namespace skyrend
