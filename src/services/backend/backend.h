#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace skyrend {

struct BackendError {
  int code = 0;
  std::string message;
  std::string report;  ///< for the log
};

/// A connection to the service that keeps accounts. Handlers are called on the main thread.
class BackendClient {
 public:
  using UserData = std::map<std::string, std::string>;
  using OnFailure = std::function<void(const BackendError&)>;

  virtual ~BackendClient() = default;

  virtual bool signedIn() const = 0;
  /// What admits the signed-in player to the room server: the services' signed ticket, renewed
  /// with the session. Empty while signed out.
  virtual std::string roomTicket() const = 0;
  /// Writes those keys of the signed-in player's record, and leaves the others.
  virtual void updateUserData(const UserData& changes, OnFailure onFailure) = 0;
};

class Backend {
 public:
  /// Until one is set, a client that is never signed in.
  static BackendClient& client();
  static void setClient(std::unique_ptr<BackendClient> client);
};

}  // namespace skyrend
