#pragma once

#include <string_view>

#include "services/backend/backend.h"

namespace skyrend {

/// The backend over HTTP: each call is "POST /backend/<Call>" with a JSON object of its fields,
/// answered by a JSON object, or by an error status with the error's code, name and message. A
/// login opens the session that every later request carries.
class HttpBackendClient final : public BackendClient {
 public:
  explicit HttpBackendClient(std::string address);

  bool signedIn() const override;
  std::string roomTicket() const override;
  void loginWithDevice(const DeviceLogin& device, OnLogin onLogin, OnFailure onFailure) override;
  void loginWithPlatformId(const std::string& platformId, OnLogin onLogin,
                           OnFailure onFailure) override;
  void loginWithEmail(const std::string& email, const std::string& password, OnLogin onLogin,
                      OnFailure onFailure) override;
  void addEmailLogin(const std::string& email, const std::string& password,
                     const std::string& userName, OnDone onDone, OnFailure onFailure) override;
  void sendRecoveryEmail(const std::string& email, OnDone onDone, OnFailure onFailure) override;
  void signOut() override;
  void getUserData(OnUserData onData, OnFailure onFailure) override;
  void updateUserData(const UserData& changes, OnFailure onFailure) override;
  void updateDisplayName(const std::string& name) override;
  void purchaseItem(const std::string& itemId, const std::string& currency, int price,
                    OnDone onDone, OnFailure onFailure) override;
  void getInventory(OnItems onItems, OnFailure onFailure) override;
  void linkPlatformId(const std::string& platformId, OnDone onDone, OnFailure onFailure) override;
  void linkDevice(const DeviceLogin& device, OnDone onDone, OnFailure onFailure) override;
  void addVirtualCurrency(const std::string& currency, int amount, OnBalance onBalance,
                          OnFailure onFailure) override;
  void updateStatistics(const std::vector<StatisticUpdate>& updates, OnDone onDone,
                        OnFailure onFailure) override;
  void call(const std::string& name, const std::string& fields, OnJson onReply,
            OnFailure onFailure) override;

 private:
  class Call;
  struct Session;

  /// `fields` are the call's JSON object.
  void login(std::string_view call, const std::string& fields, OnLogin onLogin,
             OnFailure onFailure);

  std::string address_;  ///< "http://host:port", no trailing "/"
  std::shared_ptr<Session> session_;
};

}  // namespace skyrend
