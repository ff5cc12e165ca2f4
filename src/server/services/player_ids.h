#pragma once

#include <string>

namespace soci {
class session;
}

namespace skyrend {

/// The ids that the game sends beside its session: the platform player id and the device id.
/// Each belongs to the first account that uses it; no other account may use it after that.
enum class PlayerIdKind { Platform, Device };

class PlayerIds {
 public:
  /// Binds an unbound id to the player, and refuses (403) one bound to another. An empty id is
  /// allowed and binds nothing.
  static void claim(soci::session& sql, PlayerIdKind kind, const std::string& value,
                    const std::string& playerId);
  /// Whether the id is the player's; refuses (403) one bound to another.
  static bool owned(soci::session& sql, PlayerIdKind kind, const std::string& value,
                    const std::string& playerId);
  /// The account that the id belongs to, empty when none.
  static std::string owner(soci::session& sql, PlayerIdKind kind, const std::string& value);
};

}  // namespace skyrend
