/*
 * Passes the game's account, data, currency and purchase requests on to the shared backend client.
 * The component keeps no state of its own: the methods hand over their arguments, and the result
 * reaches the caller only through the handlers it gave. Creation makes the connection through
 * OnlineServices, which the requests rely on. Handlers are taken by value and moved on, so a
 * caller may pass temporaries.
 */
#include "game/online/playfab_lib.h"

#include <sys/utsname.h>

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/online/online_services.h"

namespace skyrend {
namespace {

std::string operatingSystem() {
  // Zeroed first, so that if uname fails both fields are empty strings and the result is a single
  // space instead of garbage.
  utsname names{};
  uname(&names);
  // System name and release, for example "Linux 5.10.0".
  return fmt::format("{} {}", names.sysname, names.release);
}

}  // namespace

COMPONENT(PlayfabLib);

void PlayfabLib::onCreate() { OnlineServices::connectOnce(); }

void PlayfabLib::GetPlayerData(BackendClient::OnUserData onData, OnFailure onFailure) const {
  Backend::client().getUserData(std::move(onData), std::move(onFailure));
}

void PlayfabLib::UpdatePlayerData(const UserData& changes, OnFailure onFailure) const {
  // There is no success handler here, so a caller learns only of a failure and cannot wait for the
  // write to be done.
  Backend::client().updateUserData(changes, std::move(onFailure));
}

void PlayfabLib::SendRecoverEmail(const std::string& email, BackendClient::OnDone onDone,
                                  OnFailure onFailure) const {
  Backend::client().sendRecoveryEmail(email, std::move(onDone), std::move(onFailure));
}

void PlayfabLib::_LoginWithGameCenterAccount(const std::string& platformId, OnLogin onLogin,
                                             OnFailure onFailure) const {
  Backend::client().loginWithPlatformId(platformId, std::move(onLogin), std::move(onFailure));
}

void PlayfabLib::LoginWithEmailAddress(const std::string& email, const std::string& password,
                                       OnLogin onLogin, OnFailure onFailure) const {
  Backend::client().loginWithEmail(email, password, std::move(onLogin), std::move(onFailure));
}

void PlayfabLib::LoginDeviceID(const std::string& deviceId, OnLogin onLogin,
                               OnFailure onFailure) const {
  // A caller must not wait for a handler to learn that it is signed in, since this return calls
  // none. The e-mail and platform logins have no such check and send their request in either case.
  if (Backend::client().signedIn()) return;
  Backend::client().loginWithDevice(
      {.deviceId = deviceId, .deviceModel = Device::model(), .operatingSystem = operatingSystem()},
      std::move(onLogin), std::move(onFailure));
}

void PlayfabLib::LinkGameCenterAccount(const std::string& platformId, BackendClient::OnDone onDone,
                                       OnFailure onFailure) const {
  Backend::client().linkPlatformId(platformId, std::move(onDone), std::move(onFailure));
}

void PlayfabLib::LinkDeviceIDAccount(const std::string& deviceId, BackendClient::OnDone onDone,
                                     BackendClient::OnDone /*secondDone*/,
                                     OnFailure onFailure) const {
  // Unlike LoginDeviceID, this gives no operating system; that field keeps its default.
  Backend::client().linkDevice({.deviceId = deviceId, .deviceModel = Device::model()},
                               std::move(onDone), std::move(onFailure));
}

void PlayfabLib::AddVirtualCurrency(const std::string& currency, int amount,
                                    BackendClient::OnBalance onBalance, OnFailure onFailure) const {
  Backend::client().addVirtualCurrency(currency, amount, std::move(onBalance),
                                       std::move(onFailure));
}

void PlayfabLib::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates,
                                        OnFailure onFailure) const {
  // The success handler captures nothing, so it does not matter whether this component still
  // exists when the answer comes.
  Backend::client().updateStatistics(
      updates, [] { logInfo("User statistics updated"); }, std::move(onFailure));
}

void PlayfabLib::PurchaseItem(const std::string& itemId, const std::string& currency, int price,
                              BackendClient::OnDone onDone, OnFailure onFailure) const {
  Backend::client().purchaseItem(itemId, currency, price, std::move(onDone), std::move(onFailure));
}

}  // namespace skyrend
