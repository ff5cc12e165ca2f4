/*
 * Implements the backend client in memory. A request that is answered runs its success callback
 * before it returns, and the failure callbacks are never run. The public fields are both the
 * source of the answers and the record of what was asked, so a test sets them beforehand or reads
 * them afterwards.
 */
#pragma once

#include <map>

#include "services/backend/backend.h"

namespace skyrend {

/// A backend that is signed in, keeps what it is given and answers at once.
class FakeBackend final : public BackendClient {
 public:
  /// Makes a new one the game's client.
  static FakeBackend& install() {
    auto made = std::make_unique<FakeBackend>();
    // Taken before the move, which hands over the pointer but leaves the object in place. The
    // reference is good for as long as Backend keeps this client.
    FakeBackend& fake = *made;
    Backend::setClient(std::move(made));
    return fake;
  }

  UserData userData;
  std::vector<std::string> purchases;  ///< item ids
  LoginResult account{.playerId = "FAKE-PLAYER",
                      .entityKey = {"FAKE-ENTITY", "title_player_account"}};
  bool loggedIn = true;
  int logins = 0;
  std::string lastLogin;  ///< "device", "platform" or "email"

  bool signedIn() const override { return loggedIn; }
  std::string roomTicket() const override { return {}; }
  // Does nothing while signed in: no callback runs and `logins` stays as it is. On a new object it
  // leaves 0; after signOut() it makes 1. The other two logins go through regardless.
  void loginWithDevice(const DeviceLogin&, OnLogin onLogin, OnFailure) override {
    if (!loggedIn) login("device", onLogin);
  }
  void loginWithPlatformId(const std::string&, OnLogin onLogin, OnFailure) override {
    login("platform", onLogin);
  }
  void loginWithEmail(const std::string&, const std::string&, OnLogin onLogin, OnFailure) override {
    login("email", onLogin);
  }
  void addEmailLogin(const std::string&, const std::string&, const std::string&, OnDone onDone,
                     OnFailure) override {
    if (onDone) onDone();
  }
  void sendRecoveryEmail(const std::string&, OnDone onDone, OnFailure) override {
    if (onDone) onDone();
  }
  // Clears the flag alone; user data and purchases outlast it.
  void signOut() override { loggedIn = false; }
  std::vector<std::string> calls;
  void getUserData(OnUserData onData, OnFailure) override {
    if (onData) onData(userData);
  }
  // Merges: keys that are not in the changes keep their values. With a=1 and b=2 stored, a change
  // of b=3 leaves a=1 and b=3.
  void updateUserData(const UserData& changes, OnFailure /*onFailure*/) override {
    for (const auto& [key, value] : changes) userData[key] = value;
  }
  // Kept among the user data, so getUserData() hands it out as well.
  void updateDisplayName(const std::string& name) override { userData["displayName"] = name; }
  // Buying an item twice lists it twice, here and in getInventory().
  void purchaseItem(const std::string& itemId, const std::string&, int, OnDone onDone,
                    OnFailure) override {
    purchases.push_back(itemId);
    if (onDone) onDone();
  }
  void getInventory(OnItems onItems, OnFailure) override {
    if (onItems) onItems(purchases);
  }
  void linkPlatformId(const std::string&, OnDone onDone, OnFailure) override {
    if (onDone) onDone();
  }
  void linkDevice(const DeviceLogin&, OnDone onDone, OnFailure) override {
    if (onDone) onDone();
  }
  // Reports the amount itself as the balance and keeps no total: adding 50 twice answers 50 both
  // times.
  void addVirtualCurrency(const std::string&, int amount, OnBalance onBalance, OnFailure) override {
    if (onBalance) onBalance(amount);
  }
  void updateStatistics(const std::vector<StatisticUpdate>&, OnDone onDone, OnFailure) override {
    if (onDone) onDone();
  }
  /// The squadrons' calls by name: a player in none unless `replies` says otherwise, and nothing
  /// else answered.
  std::map<std::string, std::string> replies{{"ListMembership", R"({"groups": []})"}};
  void call(const std::string& name, const std::string&, OnJson onReply, OnFailure) override {
    // Noted before the lookup, so calls that get no reply are listed too.
    calls.push_back(name);
    const auto found = replies.find(name);
    if (found != replies.end() && onReply) onReply(found->second);
  }

 private:
  // The state changes before the callback, so code run by onLogin already finds the client signed
  // in.
  void login(const char* kind, const OnLogin& onLogin) {
    loggedIn = true;
    lastLogin = kind;
    ++logins;
    if (onLogin) onLogin(account);
  }
};

}  // namespace skyrend
