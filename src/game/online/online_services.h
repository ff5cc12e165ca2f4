#pragma once

#include <string>

namespace skyrend {

/// Where the game's backend and web services answer: the deployment's setting.
class OnlineServices {
 public:
  /// SKYREND_SERVICES from the environment, else the host that the command line named, else the
  /// deployment's setting.
  static std::string address();
  /// The services of that host, on their default port, for the rest of the run.
  static void useHost(const std::string& host);
  static constexpr int kDefaultPort = 8080;
  /// Where players write to the game's support.
  static std::string supportEmail();
  /// Makes the backend client that of that address, once a run; later calls do nothing.
  static void connectOnce();
  /// Whether that was done: a game-wide value, which a fresh game in the same process starts
  /// from again like the others.
  static inline bool connected = false;

 private:
  static inline std::string host_;
};

}  // namespace skyrend
