#include "services/backend/backend.h"

#include "services/backend/http_backend_client.h"

namespace skyrend {
namespace {

/// The client of a game that has no backend to talk to: every call fails at once.
class SignedOutClient final : public BackendClient {
 public:
  bool signedIn() const override { return false; }
  std::string roomTicket() const override { return {}; }
  void loginWithDevice(const DeviceLogin&, OnLogin, OnFailure onFailure) override {
    refuse(onFailure);
  }
  void loginWithPlatformId(const std::string&, OnLogin, OnFailure onFailure) override {
    refuse(onFailure);
  }
  void loginWithEmail(const std::string&, const std::string&, OnLogin,
                      OnFailure onFailure) override {
    refuse(onFailure);
  }
  void addEmailLogin(const std::string&, const std::string&, const std::string&, OnDone,
                     OnFailure onFailure) override {
    refuse(onFailure);
  }
  void sendRecoveryEmail(const std::string&, OnDone, OnFailure onFailure) override {
    refuse(onFailure);
  }
  // With no session to forget and no handler to answer, there is nothing to do.
  void signOut() override {}
  void getUserData(OnUserData, OnFailure onFailure) override { refuse(onFailure); }
  void updateUserData(const UserData&, OnFailure onFailure) override { refuse(onFailure); }
  void updateDisplayName(const std::string&) override {}
  void purchaseItem(const std::string&, const std::string&, int, OnDone,
                    OnFailure onFailure) override {
    refuse(onFailure);
  }
  void getInventory(OnItems, OnFailure onFailure) override { refuse(onFailure); }
  void linkPlatformId(const std::string&, OnDone, OnFailure onFailure) override {
    refuse(onFailure);
  }
  void linkDevice(const DeviceLogin&, OnDone, OnFailure onFailure) override { refuse(onFailure); }
  void addVirtualCurrency(const std::string&, int, OnBalance, OnFailure onFailure) override {
    refuse(onFailure);
  }
  void updateStatistics(const std::vector<StatisticUpdate>&, OnDone, OnFailure onFailure) override {
    refuse(onFailure);
  }

 private:
  // `noBackend` lets a caller tell this failure from a server that could not be reached. `call` is
  // not overridden here, so it gets the base class's ServiceUnavailable answer, which leaves that
  // flag false.
  static void refuse(const OnFailure& onFailure) {
    if (onFailure) {
      onFailure({.name = "NotSignedIn",
                 .message = "Not signed in",
                 .report = "the game has no backend to sign in to",
                 .noBackend = true});
    }
  }
};

// Made on first use, so it is ready even for code that runs during static initialization. It
// returns the pointer by reference so that `setClient` can replace what it holds.
std::unique_ptr<BackendClient>& current() {
  static std::unique_ptr<BackendClient> client = std::make_unique<SignedOutClient>();
  return client;
}

}  // namespace

BackendClient& Backend::client() { return *current(); }

// The previous client is destroyed here, so a reference kept from `client()` dangles afterwards;
// ask for it anew instead. The new client must not be null, since `client()` dereferences it
// unchecked.
void Backend::setClient(std::unique_ptr<BackendClient> client) { current() = std::move(client); }

// Only an empty address selects the signed-out client. Nothing is sent here, so a wrong address
// shows only when a call fails.
std::unique_ptr<BackendClient> Backend::connectTo(const std::string& address) {
  if (address.empty()) return std::make_unique<SignedOutClient>();
  return std::make_unique<HttpBackendClient>(address);
}

}  // namespace skyrend
