/*
 * Ties platform and device ids to player accounts through the `identities` table, where a kind and
 * value pair has one owner. `claim` checks with `owned`, inserts if the id is free, then checks
 * again; `owned` in turn relies on `owner` for the lookup. All run on the caller's session.
 */
#include "server/services/player_ids.h"

#include <soci/soci.h>

#include "server/services/refusal.h"

namespace skyrend {
namespace {

constexpr std::size_t kLongestId = 128;

std::string kindName(PlayerIdKind kind) {
  return kind == PlayerIdKind::Platform ? "platform" : "device";
}

}  // namespace

std::string PlayerIds::owner(soci::session& sql, PlayerIdKind kind, const std::string& value) {
  const std::string name = kindName(kind);
  std::string playerId;
  sql << "SELECT player_id FROM identities WHERE kind = :k AND value = :v", soci::use(name),
      soci::use(value), soci::into(playerId);
  // Without a matching row `playerId` was never filled, so `got_data` decides.
  return sql.got_data() ? playerId : std::string();
}

bool PlayerIds::owned(soci::session& sql, PlayerIdKind kind, const std::string& value,
                      const std::string& playerId) {
  if (value.empty()) return false;
  const std::string holder = owner(sql, kind, value);
  // False therefore means only that the id is empty or unbound; another player's id throws.
  if (!holder.empty() && holder != playerId) throw notYourOwn();
  return holder == playerId;
}

void PlayerIds::claim(soci::session& sql, PlayerIdKind kind, const std::string& value,
                      const std::string& playerId) {
  if (value.empty()) return;
  if (value.size() > kLongestId) throw invalidParams("An id is too long.");
  if (owned(sql, kind, value, playerId)) return;
  const std::string name = kindName(kind);
  // Another request may have bound it meanwhile: the key decides, and the check runs again.
  sql << "INSERT INTO identities (kind, value, player_id) VALUES (:k, :v, :p) "
         "ON CONFLICT (kind, value) DO NOTHING",
      soci::use(name), soci::use(value), soci::use(playerId);
  // If another account's insert won, `owned` itself throws here; if the same player's did, the
  // claim succeeds.
  if (!owned(sql, kind, value, playerId)) throw notYourOwn();
}

}  // namespace skyrend
