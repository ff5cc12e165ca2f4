/*
 * Opens sessions and finds the player behind an Authorization header. Both methods run on the
 * caller's database session and meet in the `sessions` table, where a row is found by the digest
 * of its token.
 */
#include "server/services/sessions.h"

#include <soci/soci.h>

#include "server/services/secrets.h"
#include "server/services/service_context.h"

namespace skyrend {
namespace {

// A session's last use is written at most this often, so that reads stay reads.
constexpr std::int64_t kRenewalStep = 60;  // seconds
constexpr std::string_view kBearer = "Bearer ";

}  // namespace

std::string Sessions::open(soci::session& sql, const std::string& playerId) {
  // The token itself is only returned, never written, so it cannot be read back from the table
  // later.
  const std::string token = randomToken();
  const std::string hash = digestHex(token);
  const std::int64_t now = unixNow();
  sql << "INSERT INTO sessions (token_hash, player_id, last_used) VALUES (:h, :p, :t)",
      soci::use(hash), soci::use(playerId), soci::use(now);
  return token;
}

std::optional<std::string> Sessions::player(soci::session& sql, const std::string& authorization) {
  // The header must be longer than "Bearer ", so one with no token after it is turned away before
  // any query.
  if (authorization.size() <= kBearer.size() || !authorization.starts_with(kBearer)) return {};
  const std::string hash = digestHex(authorization.substr(kBearer.size()));
  std::string playerId;
  std::int64_t lastUsed = 0;
  sql << "SELECT player_id, last_used FROM sessions WHERE token_hash = :h", soci::use(hash),
      soci::into(playerId), soci::into(lastUsed);
  if (!sql.got_data()) return {};
  const std::int64_t now = unixNow();
  // An expired row is deleted when its token is next presented.
  if (now - lastUsed > kLifetime) {
    sql << "DELETE FROM sessions WHERE token_hash = :h", soci::use(hash);
    return {};
  }
  // With a last use stored as 1000, a call at 1060 writes nothing and one at 1061 stores 1061. The
  // stored time may thus trail the true last use by up to 60 seconds.
  if (now - lastUsed > kRenewalStep) {
    sql << "UPDATE sessions SET last_used = :t WHERE token_hash = :h", soci::use(now),
        soci::use(hash);
  }
  return playerId;
}

}  // namespace skyrend
