#pragma once

#include "services/backend/backend.h"

namespace skyrend {

/// A backend that is signed in, and keeps what it is given.
class FakeBackend final : public BackendClient {
 public:
  /// Makes a new one the game's client.
  static FakeBackend& install() {
    auto made = std::make_unique<FakeBackend>();
    FakeBackend& fake = *made;
    Backend::setClient(std::move(made));
    return fake;
  }

  UserData userData;

  bool signedIn() const override { return true; }
  std::string roomTicket() const override { return {}; }
  void updateUserData(const UserData& changes, OnFailure /*onFailure*/) override {
    for (const auto& [key, value] : changes) userData[key] = value;
  }
};

}  // namespace skyrend
