#include "services/backend/backend.h"

namespace skyrend {
namespace {

class SignedOutClient final : public BackendClient {
 public:
  bool signedIn() const override { return false; }
  std::string roomTicket() const override { return {}; }
  void updateUserData(const UserData& /*changes*/, OnFailure onFailure) override {
    onFailure({.message = "Not signed in", .report = "the backend client is not signed in"});
  }
};

std::unique_ptr<BackendClient>& current() {
  static std::unique_ptr<BackendClient> client = std::make_unique<SignedOutClient>();
  return client;
}

}  // namespace

BackendClient& Backend::client() { return *current(); }

void Backend::setClient(std::unique_ptr<BackendClient> client) { current() = std::move(client); }

}  // namespace skyrend
