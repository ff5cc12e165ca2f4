#pragma once

#include "engine/scene/component.h"
#include "services/backend/backend.h"

namespace skyrend {

/// The backend calls that the game makes, each filled from its arguments and handed to the
/// backend client, which answers one of the handlers in a later frame.
class PlayfabLib final : public Component {
 public:
  using UserData = BackendClient::UserData;
  using OnLogin = BackendClient::OnLogin;
  using OnFailure = BackendClient::OnFailure;

  void GetPlayerData(BackendClient::OnUserData onData, OnFailure onFailure) const;
  void UpdatePlayerData(const UserData& changes, OnFailure onFailure) const;
  void SendRecoverEmail(const std::string& email, BackendClient::OnDone onDone,
                        OnFailure onFailure) const;
  void _LoginWithGameCenterAccount(const std::string& platformId, OnLogin onLogin,
                                   OnFailure onFailure) const;
  void LoginWithEmailAddress(const std::string& email, const std::string& password, OnLogin onLogin,
                             OnFailure onFailure) const;
  /// Sends nothing, and calls neither handler, while the backend is signed in.
  void LoginDeviceID(const std::string& deviceId, OnLogin onLogin, OnFailure onFailure) const;
  void PurchaseItem(const std::string& itemId, const std::string& currency, int price,
                    BackendClient::OnDone onDone, OnFailure onFailure) const;
  /// An id that another account holds stays that account's: the link then fails.
  void LinkGameCenterAccount(const std::string& platformId, BackendClient::OnDone onDone,
                             OnFailure onFailure) const;
  /// `secondDone` is never called.
  void LinkDeviceIDAccount(const std::string& deviceId, BackendClient::OnDone onDone,
                           BackendClient::OnDone secondDone, OnFailure onFailure) const;
  void AddVirtualCurrency(const std::string& currency, int amount,
                          BackendClient::OnBalance onBalance, OnFailure onFailure) const;
  /// Success is only logged.
  void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates,
                              OnFailure onFailure) const;

 private:
  /// Reaches the deployment's backend, on the first creation of a run.
  void onCreate() override;
};

}  // namespace skyrend
