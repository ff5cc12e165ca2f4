/*
 * Turns messages into requests to the web service, each sent by a routine that waits for the end
 * and ignores the result. The start loads the profile and, unless the restore manager has
 * didFreshStarted set, schedules the callsign's registration. The two save routines first
 * broadcast "SaveGameData".
 */
#include "game/online/corva_cloud_api_access.h"

#include "engine/core.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"

namespace skyrend {
namespace {

constexpr float kRegistrationDelay = 3;  // s after start

/// Waits, one check a frame, for the request to end. Its outcome is nobody's business here.
Routine finish(WebRequest request) {
  while (!request.isDone()) co_await nextFrame();
}

}  // namespace

COMPONENT(CorvaCloudAPIAccess, MESSAGES(LateStart, _RegisterCallsign, _SaveTransactionData),
          UNSENT(_SaveTransactionDataShort));
STATICS(CorvaCloudAPIAccess, application_started);

void CorvaCloudAPIAccess::onStart() {
  GlobalPilotProfile::_LoadSettings();
  if (!CorvaCloudDataSaveRestoreManager::didFreshStarted)
    callAfter("LateStart", kRegistrationDelay);
}

void CorvaCloudAPIAccess::LateStart() {
  // exchange sets the flag and returns its old value: the first call gets false and goes on, while
  // a later one, after another scene's start, gets true and stops.
  if (std::exchange(application_started, true)) return;
  // The comparison is in lower case, so "Guest" and "GUEST" are not registered either.
  if (toLower(GlobalPilotProfile::profileCallsign) != "guest") {
    broadcast("_RegisterCallsign", GlobalPilotProfile::profileCallsign);
  }
}

Routine CorvaCloudAPIAccess::_RegisterCallsign(std::string callsign) {
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (api) co_await finish(api->RegisterCallsign(callsign));
}

Routine CorvaCloudAPIAccess::_SaveTransactionData(std::string purchaseData) {
  broadcast("SaveGameData");
  // The record is built a frame after the broadcast, so that it can include what the receivers
  // save in the meantime.
  co_await nextFrame();
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (api)
    co_await finish(api->SaveTransactionData(GlobalPilotProfile::profileCallsign, purchaseData));
}

Routine CorvaCloudAPIAccess::_SaveTransactionDataShort(std::string purchaseData) {
  broadcast("SaveGameData");
  co_await nextFrame();
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (api) {
    co_await finish(
        api->SaveTransactionDataShort(GlobalPilotProfile::profileCallsign, purchaseData));
  }
}

}  // namespace skyrend
