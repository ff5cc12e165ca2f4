/*
 * Compares the build number that the web service reports with this build's own and offers an
 * update when the service's is higher. The check is a routine started by broadcast, which waits
 * for the reply across frames; a yes in the message box leads, after a short delay, to the store
 * page.
 */
#include "game/online/game_version_controller.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/online/corva_cloud_api.h"

namespace skyrend {
namespace {

constexpr float kStoreDelay = 1;  // s

}  // namespace

COMPONENT(GameVersionController, FIELDS(latestVersionCode, currentVersionCode),
          MESSAGES(_checkGameVersion, MsgBoxYesButton_clicked, ReviewOnAppStoreNow),
          UNSENT(checkGameVersion));

void GameVersionController::onStart() { broadcast("_checkGameVersion"); }

void GameVersionController::checkGameVersion() { broadcast("_checkGameVersion"); }

Routine GameVersionController::_checkGameVersion() {
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return;
  const WebRequest request = api->GetVersionCode();
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) co_return request.logFailure("version check");
  // A reply that is not a number ends the check without a message, and both version fields keep
  // their earlier values.
  const auto latest = parseInt(request.text());
  if (!latest) co_return;
  latestVersionCode = *latest;
  currentVersionCode = Global::gameBundleVersionCode;
  // Build 41 against a reported 42 asks; an equal or newer local build stays silent.
  if (currentVersionCode < latestVersionCode) {
    MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                          "A newer version is now available.\nWould you like to update?");
  }
}

void GameVersionController::MsgBoxYesButton_clicked() {
  callAfter("ReviewOnAppStoreNow", kStoreDelay);
}

void GameVersionController::ReviewOnAppStoreNow() {
  if (!GlobalDist::AppStore_URL.empty()) Device::openUrl(GlobalDist::AppStore_URL);
}

}  // namespace skyrend
