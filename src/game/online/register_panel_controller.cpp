/*
 * Runs the prompts for a new callsign and for registering the profile, and sends the results to
 * the web service. Each prompt sets promptIndex before it opens, and MsgBoxOKInputButton_clicked
 * uses it to tell what the typed text is. E-mail leads to password, and an accepted password
 * starts RegisterProfile. Callsigns pass the local rules first and then the service, whose reply
 * decides. The routines wait frame by frame for the web request, and the profile changes only
 * after success.
 */
#include "game/online/register_panel_controller.h"

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profanity_filter.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/global_security.h"
#include "game/online/corva_cloud_api.h"

namespace skyrend {
namespace {

constexpr int kShortestCallsign = 6;
constexpr int kShortestPassword = 6;
constexpr float kRegisteredNoticeDelay = 3;  // s

constexpr const char* kTaken =
    "This callsign is taken by someone else.\nPlease enter a different callsign.";

}  // namespace

COMPONENT(RegisterPanelController,
          FIELDS(UILoadingPanel, promptIndex, FreeGoldMan, androidGameSaveController),
          MESSAGES(PromptForCallsign, MsgBoxOKInputButton_clicked, RegisterProfile),
          UNSENT(PromptForEmail), CALLED(PromptForPassword));

// The first broken rule decides the message. The checks need no network, so a refused callsign
// never reaches the service.
std::optional<std::string> RegisterPanelController::callsignRefusal(const std::string& callsign) {
  if (CheckForIllegalCharacter(callsign)) {
    return "Callsign cannot have following characters:\n ` ~ ! ^ * - | \\ : ; \" ' , . ? { "
           "}/\nPlease change your callsign to something else.";
  }
  if (CheckForRepeatedSpecialCharacter(callsign)) {
    return "Callsign cannot have repeated special characters.\nPlease change your callsign to "
           "something else.";
  }
  // Counted by characterCount after trimming by the caller: "ABCDE" is refused, "ABCDEF" goes on
  // to the next check.
  if (characterCount(callsign) < kShortestCallsign)
    return "Callsign requires minimum 6 characters.";
  if (toUpper(callsign) == "GUEST") return "Callsign must be different than 'Guest'.";
  // The two hidden words hold none, so this may come before them.
  if (ProfanityFilter::containsProhibitedWord(callsign)) {
    return "You have entered a prohibited word. \nUse a different callsign!";
  }
  return std::nullopt;
}

void RegisterPanelController::onStart() { sendUp("ProfileTextSet"); }

void RegisterPanelController::say(const std::string& text) {
  MessageBoxCaller::notice(object(), text);
}

void RegisterPanelController::PromptForCallsign() {
  promptIndex = 1;
  MessageBoxCaller::prompt(object(), "Please type your new callsign", 20,
                           MessageBoxCaller::Entry::Standard);
}

void RegisterPanelController::PromptForEmail() {
  promptIndex = 2;
  MessageBoxCaller::prompt(object(), "Please type your email address", 50,
                           MessageBoxCaller::Entry::Email);
}

void RegisterPanelController::PromptForPassword() {
  promptIndex = 3;
  MessageBoxCaller::prompt(object(), "Please create a password", 20,
                           MessageBoxCaller::Entry::Password);
}

Routine RegisterPanelController::MsgBoxOKInputButton_clicked(std::string value) {
  // Spaces around the text are dropped before any check, so they do not count towards the minimum
  // lengths.
  const std::string typed(trimmed(value));
  if (promptIndex == 1) co_return co_await changeCallsign(typed);
  if (promptIndex == 2) {
    // Kept in lower case until RegisterProfile sends it.
    email = toLower(typed);
    co_return PromptForPassword();
  }
  if (promptIndex != 3) co_return;
  if (characterCount(typed) < kShortestPassword) {
    co_return say("Password requires minimum 6 characters.\nPlease try again.");
  }
  password = typed;
  broadcast("RegisterProfile");
}

// Taken by value, because the routine goes on after its waits, when a caller's string might be
// gone.
Routine RegisterPanelController::changeCallsign(std::string callsign) {
  if (const auto refusal = callsignRefusal(callsign)) co_return say(*refusal);
  // Upper case makes the two words below match however they are typed. Each ends the routine
  // before the service is asked, so neither becomes a callsign.
  const std::string word = toUpper(callsign);
  if (word == "QUILLFERN") {
    if (FreeGoldMan) FreeGoldMan->broadcast("PromoCode");
    co_return;
  }
  if (word == "BRISKTIDE") {
    if (androidGameSaveController) androidGameSaveController->broadcast("ShowSnapshots");
    co_return;
  }
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return;
  const WebRequest request = api->ChangeCallsign(GlobalPilotProfile::profileCallsign, callsign);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) co_return say("Change Callsign failed!");
  // The service accepts by sending the callsign back. Case is ignored, and the typed form is the
  // one kept: a reply of "FALCON7" to "Falcon7" saves "Falcon7".
  if (toLower(request.text()) == toLower(callsign)) {
    GlobalPilotProfile::profileCallsign = callsign;
    GlobalPilotProfile::SaveSettings(false);
    co_return say("Your callsign has changed!");
  }
  // Any other reply is shown as the service's own message; an empty one is taken to mean that the
  // callsign is in use.
  say(request.text().empty() ? kTaken : request.text());
}

Routine RegisterPanelController::RegisterProfile() {
  if (UILoadingPanel) UILoadingPanel->setActive(true);
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return;
  // The same encoded string is sent and later saved in the profile, so the two agree; the typed
  // password itself is not put there.
  const std::string passwordHash = GlobalSecurity::StringEnc(password);
  const WebRequest request =
      api->DeviceRegister(GlobalPilotProfile::profileCallsign, email, passwordHash);
  while (!request.isDone()) co_await nextFrame();
  // Returns before the profile is touched, so a failed registration leaves the earlier e-mail and
  // password in place.
  if (!request.error().empty()) {
    say("Failed to register your profile, please try again later!");
    if (UILoadingPanel) UILoadingPanel->setActive(false);
    co_return;
  }
  GlobalPilotProfile::profileEmail = email;
  GlobalPilotProfile::profilePassword = passwordHash;
  GlobalPilotProfile::SaveSettings(false);
  sendUp("ProfileTextSet");
  GlobalPilotProfile::SaveSettings(false);
  // The profile is already saved, so if the component ends during this wait only the notice is
  // lost. The loading panel stays up until the notice is shown.
  co_await seconds(kRegisteredNoticeDelay);
  say("Profile registered succesfully!\nYour profile is now saved online automatically.");
  if (UILoadingPanel) UILoadingPanel->setActive(false);
}

}  // namespace skyrend
