#pragma once

#include <string>

namespace skyrend {

/// The player's identity with the platform's game services, kept in the preferences.
struct PlatformPlayer {
  static inline std::string playerID;  ///< as last saved or loaded; empty if never signed in

  static void SavePlayerID(const std::string& id);
  static std::string LoadPlayerID();
};

}  // namespace skyrend
