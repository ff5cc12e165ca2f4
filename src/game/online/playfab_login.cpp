/*
 * Chooses one way to sign in to the backend, records who the player is and starts the matching
 * cloud sync. A saved e-mail login or an earlier sign-in through LoginPlayfab takes precedence
 * over the platform's id. Both success handlers end in signedIn, which raises a static request
 * flag that PlayfabSKRLib picks up in its onFrame. All failures go to OnPlayFabGenericFailure.
 */
#include "game/online/playfab_login.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/global_security.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/playfab_lib.h"
#include "game/online/playfab_skr_lib.h"

namespace skyrend {
namespace {

// Only the presence of this key is tested, not its value.
constexpr const char* kAnonymousAccountKey = "AnonymousAccountCreated";

/// The refusals that the player is told about, by the backend's error code.
const char* shownText(int code) {
  switch (code) {
    case 1001: return "Account not found!";
    case 1004: return "Invalid Title Id!";
    case 1142: return "Invalid Email Or Password!";
    case 1303: return "Request View Constraint Params Not Allowed!";
    // Null means that the code has no words for the player; the failure is then only logged.
    default: return nullptr;
  }
}

}  // namespace

COMPONENT(PlayfabLogin, MESSAGES(LoginWithGameCenterAccount, LoginPlayfab));
STATICS(PlayfabLogin, playerPlayfabID);

void PlayfabLogin::onStart() {
  playfabLib = get<PlayfabLib>();
  if (!playfabLib) logError("{} needs a PlayfabLib on its object", describe());
}

BackendClient::OnLogin PlayfabLogin::handler(void (PlayfabLogin::*method)(const LoginResult&)) {
  // The answer may come after the component is gone, so the callback holds a reference and tests
  // it before calling the method.
  return [self = Ref<PlayfabLogin>(this), method](const LoginResult& result) {
    if (self) (self.get()->*method)(result);
  };
}

BackendClient::OnFailure PlayfabLogin::failureHandler() {
  return [self = Ref<PlayfabLogin>(this)](const BackendError& error) {
    if (self) self->OnPlayFabGenericFailure(error);
  };
}

void PlayfabLogin::LoginWithGameCenterAccount(const std::string& platformPlayerId) {
  // Once the key is set, this device keeps to LoginPlayfab, so the platform's id cannot lead the
  // player to a different account.
  if (Preferences::has(kAnonymousAccountKey) ||
      LoginSKRAccountPanelController::IsSavedEmailPasswordLocally()) {
    return LoginPlayfab();
  }
  playfabLib->_LoginWithGameCenterAccount(
      platformPlayerId, handler(&PlayfabLogin::OnGameCenterLoginSuccess), failureHandler());
}

void PlayfabLogin::LoginPlayfab() {
  if (LoginSKRAccountPanelController::IsSavedEmailPasswordLocally()) {
    logInfo("Signing in to the backend with the saved e-mail login");
    return playfabLib->LoginWithEmailAddress(
        LoginSKRAccountPanelController::ReadLocallySavedEmail(),
        LoginSKRAccountPanelController::ReadLocallySavedPassword(),
        handler(&PlayfabLogin::OnLoginSuccess), failureHandler());
  }
  logInfo("Signing in to the backend with the device id");
  // If the backend is already signed in, LoginDeviceID calls neither handler, so no sync is
  // requested from here.
  playfabLib->LoginDeviceID(GlobalSecurity::DeviceID(), handler(&PlayfabLogin::OnLoginSuccess),
                            failureHandler());
}

void PlayfabLogin::OnGameCenterLoginSuccess(const LoginResult& result) {
  logInfo("Signed in to the backend by the platform's id");
  signedIn(result);
}

void PlayfabLogin::OnLoginSuccess(const LoginResult& result) {
  logInfo("Signed in to the backend");
  playerPlayfabID = result.playerId;
  playerEntityKey = result.entityKey;
  // Set after e-mail logins as well as device logins, since both use this handler.
  // OnGameCenterLoginSuccess does not set it, so a platform login is tried again next time.
  Preferences::setInt(kAnonymousAccountKey, 1);
  signedIn(result);
}

void PlayfabLogin::OnGameCenterLinkSuccess() {
  logInfo("Linked the platform's id to the backend account");
  PlayfabSKRLib::_downloadAllData = true;
}

void PlayfabLogin::signedIn(const LoginResult& result) {
  playerPlayfabID = result.playerId;
  playerEntityKey = result.entityKey;
  // A new account has no record to bring down, so the local progress goes up; for an existing
  // account the backend's record comes down.
  if (result.newlyCreated) {
    logInfo("Created New Account!");
    GlobalPilotProfile::_LoadSettings();
    PlayfabSKRLib::_uploadAllData = true;
  } else {
    PlayfabSKRLib::_downloadAllData = true;
  }
}

void PlayfabLogin::OnPlayFabGenericFailure(const BackendError& error) {
  if (const char* text = shownText(error.code)) {
    MessageBoxCaller::notice(object(), text, colors::kRed);
  }
  // An offline game has no backend: not signing in is then how it should be.
  if (error.noBackend) {
    logInfo("backend sign-in: {}", error.report);
  } else {
    logWarning("backend sign-in: {}", error.report);
  }
}

}  // namespace skyrend
