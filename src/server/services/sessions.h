#pragma once

#include <optional>
#include <string>

namespace soci {
class session;
}

namespace skyrend {

/// The backend's sessions: a random token that the player holds and a hash of it that the server
/// keeps. A session lasts 30 days from its last use.
class Sessions {
 public:
  static constexpr std::int64_t kLifetime = 30 * 24 * 3600;  ///< seconds after the last use

  /// Opens a session for the player and returns its token.
  static std::string open(soci::session& sql, const std::string& playerId);
  /// The player whose session the header "Bearer <token>" names; empty when it names none, or one
  /// that has expired. Each use renews the session.
  static std::optional<std::string> player(soci::session& sql, const std::string& authorization);
};

}  // namespace skyrend
