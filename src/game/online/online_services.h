#pragma once

#include <string>

namespace skyrend {

/// Where the game's backend and web services answer: the deployment's setting.
class OnlineServices {
 public:
  static std::string address();
  /// Makes the backend client that of that address, once a run; later calls do nothing.
  static void connectOnce();
};

}  // namespace skyrend
