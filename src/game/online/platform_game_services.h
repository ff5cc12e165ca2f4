#pragma once

#include <functional>
#include <optional>
#include <string>

namespace skyrend {

/// The platform's game services, as a desktop has them: a sign-in that needs no prompt and gives
/// this device's own random player id. Outcomes arrive in a later frame, as a platform's do.
class PlatformGameServices {
 public:
  struct LocalPlayer {
    std::string id;           ///< random, and the same on this device for good
    std::string displayName;  ///< what the platform calls the player
  };
  /// Empty on success, else the platform's error text.
  using OnSignIn = std::function<void(const std::optional<std::string>& error)>;

  static bool signedIn();
  static void signIn();
  static void signOut();
  static LocalPlayer localPlayer();

  /// Hears every sign-in outcome; returns what unsubscribe takes.
  static int subscribe(OnSignIn listener);
  static void unsubscribe(int subscription);

  /// While set, a sign-in fails with this text: how a test plays a platform that refuses.
  static inline std::optional<std::string> failure;
};

}  // namespace skyrend
