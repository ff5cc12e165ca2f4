#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skyrend {

struct BackendError {
  int code = 0;            ///< the backend's error code; 0 when the service was not reached
  std::string name;        ///< of the code, as the backend publishes it
  std::string message;     ///< for the player
  std::string report;      ///< for the log
  bool noBackend = false;  ///< the game has no backend configured, so nothing was sent
};

/// The player's entity, by which groups know their members.
struct EntityKey {
  std::string id;
  std::string type;
};

struct LoginResult {
  std::string playerId;
  EntityKey entityKey;
  bool newlyCreated = false;  ///< the login made the account
};

/// What a device tells about itself when it signs in by its id.
struct DeviceLogin {
  std::string deviceId;
  std::string deviceModel;
  std::string operatingSystem;
};

/// A new value of one of the player's statistics.
struct StatisticUpdate {
  std::string name;
  int value = 0;
};

/// A connection to the service that keeps accounts. Handlers are called on the main thread, in a
/// later frame than the call; exactly one of them is called, unless a call's note says otherwise.
class BackendClient {
 public:
  using UserData = std::map<std::string, std::string>;
  using OnFailure = std::function<void(const BackendError&)>;
  using OnLogin = std::function<void(const LoginResult&)>;
  using OnUserData = std::function<void(const UserData&)>;
  using OnDone = std::function<void()>;
  using OnItems = std::function<void(const std::vector<std::string>& itemIds)>;
  using OnBalance = std::function<void(int balance)>;

  virtual ~BackendClient() = default;

  virtual bool signedIn() const = 0;
  /// What admits the signed-in player to the room server: the services' signed ticket, renewed
  /// with the session. Empty while signed out.
  virtual std::string roomTicket() const = 0;

  /// Each makes the account when none has that id.
  virtual void loginWithDevice(const DeviceLogin& device, OnLogin onLogin, OnFailure onFailure) = 0;
  virtual void loginWithPlatformId(const std::string& platformId, OnLogin onLogin,
                                   OnFailure onFailure) = 0;
  virtual void loginWithEmail(const std::string& email, const std::string& password,
                              OnLogin onLogin, OnFailure onFailure) = 0;
  /// Gives the signed-in account an e-mail login and a user name.
  virtual void addEmailLogin(const std::string& email, const std::string& password,
                             const std::string& userName, OnDone onDone, OnFailure onFailure) = 0;
  virtual void sendRecoveryEmail(const std::string& email, OnDone onDone, OnFailure onFailure) = 0;
  /// Forgets the session here; the account stays.
  virtual void signOut() = 0;

  /// The signed-in player's whole record.
  virtual void getUserData(OnUserData onData, OnFailure onFailure) = 0;
  /// Writes those keys of the signed-in player's record, and leaves the others.
  virtual void updateUserData(const UserData& changes, OnFailure onFailure) = 0;
  /// Its outcome is not reported.
  virtual void updateDisplayName(const std::string& name) = 0;
  virtual void purchaseItem(const std::string& itemId, const std::string& currency, int price,
                            OnDone onDone, OnFailure onFailure) = 0;
  virtual void getInventory(OnItems onItems, OnFailure onFailure) = 0;
  /// Gives the signed-in account this platform player id, or this device, as a login too. An id
  /// that another account holds stays that account's: the call fails.
  virtual void linkPlatformId(const std::string& platformId, OnDone onDone,
                              OnFailure onFailure) = 0;
  virtual void linkDevice(const DeviceLogin& device, OnDone onDone, OnFailure onFailure) = 0;
  /// Adds `amount` (less than 0 takes away) to the balance of "G" or "XP", which stays 0 or more.
  virtual void addVirtualCurrency(const std::string& currency, int amount, OnBalance onBalance,
                                  OnFailure onFailure) = 0;
  virtual void updateStatistics(const std::vector<StatisticUpdate>& updates, OnDone onDone,
                                OnFailure onFailure) = 0;

  using OnJson = std::function<void(const std::string& reply)>;
  /// A call by its name with a JSON object of fields, answered by the reply object's JSON text:
  /// for the calls whose replies only their callers read, such as the squadrons' group calls.
  /// A client that reaches no backend fails every such call.
  virtual void call(const std::string& name, const std::string& fields, OnJson onReply,
                    OnFailure onFailure) {
    (void)name, (void)fields, (void)onReply;
    if (onFailure) {
      onFailure({.name = "ServiceUnavailable",
                 .message = "The server cannot be reached.",
                 .report = "ServiceUnavailable: no backend"});
    }
  }
};

class Backend {
 public:
  /// Until one is set, a client that is never signed in.
  static BackendClient& client();
  static void setClient(std::unique_ptr<BackendClient> client);
  /// The client of the backend at that address ("http://host:port"), or the signed-out one when
  /// the address is empty.
  static std::unique_ptr<BackendClient> connectTo(const std::string& address);
};

}  // namespace skyrend
