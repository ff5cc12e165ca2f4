/*
 * Signs the player in to the platform's game services some seconds after start and passes the
 * outcome to the backend's login. The events component listens while it is enabled and broadcasts
 * each outcome on its own object, for the controller's handlers to take up. Success asks for a
 * login with the platform's player id and failure falls back to LoginPlayfab, so play goes on to a
 * login either way.
 */
#include "game/online/android_game_circle_controller.h"

#include "engine/core.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/online/game_center_controller.h"
#include "game/online/platform_game_services.h"

namespace skyrend {
namespace {

constexpr float kSignInDelay = 3;  // s after start

/// The platform's name without the separators of the saved data's text form, which would
/// otherwise cost the callsign its place in every copy.
std::string withoutSeparators(std::string name) {
  // Removes each separator wherever it stands: "Ann|Lee~7" becomes "AnnLee7".
  std::erase_if(
      name, [](char c) { return std::string_view(",=~{}|").find(c) != std::string_view::npos; });
  return name;
}

}  // namespace

COMPONENT(AndroidGameCircleController, FIELDS(playfabLogin),
          MESSAGES(SlowStart, _signIn, _authenticationSucceededEvent, _authenticationFailedEvent));
COMPONENT(AndroidGameCircleEvents);

void AndroidGameCircleController::onCreate() {
  // Destroys the whole object, so other components on it go too.
  if (GlobalDist::platDist != PlatformDistribution::GOO) object().destroy();
}

void AndroidGameCircleController::onStart() { callAfter("SlowStart", kSignInDelay); }

void AndroidGameCircleController::SlowStart() {
  if (!PlatformGameServices::signedIn()) _signIn();
}

void AndroidGameCircleController::_signIn() { PlatformGameServices::signIn(); }

void AndroidGameCircleController::_authenticationSucceededEvent() {
  logInfo("Signed in to the platform's game services");
  const auto player = PlatformGameServices::localPlayer();
  GameCenterController::SavePlayerID(player.id);
  // Only a callsign that is still "guest", in whatever case, is replaced; a name the player chose
  // is kept.
  if (toLower(GlobalPilotProfile::profileCallsign) == "guest") {
    GlobalPilotProfile::profileCallsign = withoutSeparators(player.displayName);
    GlobalPilotProfile::SaveSettings(true);
  }
  if (playfabLogin) playfabLogin->broadcast("LoginWithGameCenterAccount", player.id);
}

void AndroidGameCircleController::_authenticationFailedEvent() {
  if (playfabLogin) playfabLogin->broadcast("LoginPlayfab");
}

std::string AndroidGameCircleEvents::failureText(const std::string& platformError) {
  static const std::pair<const char*, const char*> kKnown[] = {
      {"SERVICE_VERSION_UPDATE_REQUIRED",
       "Google Play Services is out of date.\nPlease update it."},
      {"SERVICE_DISABLED", "Google Play Services is not enabled on this device."},
      {"SERVICE_MISSING",
       "Google Play Services is not installed on this device.\nPlease install from Google Play "
       "Store."},
  };
  // The code may stand anywhere in the error, and the first match wins: "error SERVICE_MISSING"
  // gives the not-installed text. An unknown error is shown unchanged.
  for (const auto& [code, text] : kKnown) {
    if (contains(platformError, code)) return text;
  }
  return platformError;
}

void AndroidGameCircleEvents::onEnable() {
  subscription_ = PlatformGameServices::subscribe(
      [self = Ref<AndroidGameCircleEvents>(this)](const std::optional<std::string>& error) {
        if (!self) return;
        // An empty optional means success; otherwise it holds the platform's error text.
        if (!error) {
          logInfo("Platform sign-in succeeded");
          self->broadcast("_authenticationSucceededEvent");
          return;
        }
        logInfo("Platform sign-in failed: {}", *error);
        MessageBoxCaller::notice(self->object(), failureText(*error));
        self->broadcast("_authenticationFailedEvent");
      });
}

void AndroidGameCircleEvents::onDisable() { PlatformGameServices::unsubscribe(subscription_); }

}  // namespace skyrend
