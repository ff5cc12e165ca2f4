/*
 * Holds the whole schema as an ordered list of migrations and applies whichever ones a database
 * still lacks. A migration's place in the list is its version, and the table `schema_version`
 * gains one row for each that has run, so the highest number there says where to go on.
 * `migrateSchema` loops: it opens a write transaction, reads that number, runs the next
 * migration's statements, records the new number and commits. Because the tables and the number
 * commit together, a start that fails part way is resumed by the next one. The loop ends in the
 * round that finds nothing left to run.
 */
#include "server/storage/schema.h"

#include <soci/soci.h>

#include <vector>

#include "server/storage/database.h"

namespace skyrend {
namespace {

// Each migration is a list of statements that both SQLite and PostgreSQL accept. Never edit one
// that has shipped: add the next.
const std::vector<std::vector<const char*>>& migrations() {
  // Built at the first call and shared by reference afterwards. The entry at index n takes a
  // database from version n to n + 1, so entries may only be appended: inserting or reordering one
  // would make existing databases skip it or run another twice. Order matters inside an entry too,
  // since an index follows its table, and across entries, since the later ones alter tables that
  // the second creates. A NOT NULL column added to an existing table needs its DEFAULT, which
  // fills the rows already there. No table declares a foreign key, so code that deletes a player
  // or squadron must clear the dependent rows itself.
  static const std::vector<std::vector<const char*>> all{
      {
          "CREATE TABLE players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL, "
          "created_at BIGINT NOT NULL, email TEXT UNIQUE, password_hash TEXT, "
          "temporary_hash TEXT, callsign TEXT)",
          "CREATE TABLE identities (kind TEXT NOT NULL, value TEXT NOT NULL, "
          "player_id TEXT NOT NULL, PRIMARY KEY (kind, value))",
          "CREATE INDEX identities_by_player ON identities (player_id)",
          "CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
          "last_used BIGINT NOT NULL)",
          "CREATE TABLE user_data (player_id TEXT NOT NULL, name TEXT NOT NULL, "
          "value TEXT NOT NULL, PRIMARY KEY (player_id, name))",
          "CREATE TABLE inventory (instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
          "item_id TEXT NOT NULL, created_at BIGINT NOT NULL)",
          "CREATE INDEX inventory_by_player ON inventory (player_id)",
          "CREATE TABLE purchases (instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
          "item_id TEXT NOT NULL, currency TEXT NOT NULL, price BIGINT NOT NULL, "
          "balance_after BIGINT NOT NULL, created_at BIGINT NOT NULL)",
          "CREATE TABLE statistics (player_id TEXT NOT NULL, name TEXT NOT NULL, "
          "value BIGINT NOT NULL, PRIMARY KEY (player_id, name))",
          "CREATE TABLE callsigns (name_key TEXT PRIMARY KEY, callsign TEXT NOT NULL, "
          "player_id TEXT NOT NULL)",
          "CREATE INDEX callsigns_by_player ON callsigns (player_id)",
          "CREATE TABLE registrations (player_id TEXT PRIMARY KEY, device_id TEXT NOT NULL, "
          "callsign TEXT NOT NULL, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL)",
          "CREATE TABLE transactions (id TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
          "platform_id TEXT NOT NULL, callsign TEXT NOT NULL, info TEXT NOT NULL, "
          "gold TEXT NOT NULL, xp TEXT NOT NULL, conversion_limit TEXT NOT NULL, "
          "version TEXT NOT NULL, device TEXT NOT NULL, device_id TEXT NOT NULL, "
          "data_string TEXT, data_float TEXT, data_int TEXT, email TEXT NOT NULL, "
          "created_at BIGINT NOT NULL)",
          "CREATE INDEX transactions_by_player ON transactions (player_id)",
          "CREATE TABLE saved_copies (kind TEXT NOT NULL, value TEXT NOT NULL, "
          "player_id TEXT NOT NULL, transaction_id TEXT NOT NULL, saved_at BIGINT NOT NULL, "
          "PRIMARY KEY (kind, value))",
          "CREATE TABLE promo_claims (player_id TEXT NOT NULL, code TEXT NOT NULL, "
          "gold BIGINT NOT NULL, claimed_at BIGINT NOT NULL, PRIMARY KEY (player_id, code))",
          "CREATE TABLE key_values (player_id TEXT NOT NULL, name TEXT NOT NULL, "
          "value TEXT NOT NULL, value_type TEXT NOT NULL, PRIMARY KEY (player_id, name))",
          "CREATE TABLE leaderboard (player_id TEXT PRIMARY KEY, team TEXT NOT NULL, "
          "callsign TEXT NOT NULL, airkill BIGINT NOT NULL, groundkill BIGINT NOT NULL, "
          "navalkill BIGINT NOT NULL, death BIGINT NOT NULL, bailout BIGINT NOT NULL, "
          "victory BIGINT NOT NULL, friendly BIGINT NOT NULL, rescue BIGINT NOT NULL, "
          "score BIGINT NOT NULL)",
          "CREATE INDEX leaderboard_by_rank ON leaderboard (score, callsign)",
          "CREATE TABLE accounts (email TEXT PRIMARY KEY, password_hash TEXT NOT NULL, "
          "temporary_hash TEXT, callsign TEXT, gold TEXT, xp TEXT, conversion_limit TEXT, "
          "version TEXT, device TEXT, device_id TEXT, data_string TEXT, data_float TEXT, "
          "data_int TEXT, created_at BIGINT NOT NULL)",
          "CREATE INDEX accounts_by_callsign ON accounts (callsign)",
          "CREATE TABLE account_tokens (token_hash TEXT PRIMARY KEY, email TEXT NOT NULL, "
          "last_used BIGINT NOT NULL)",
          "CREATE TABLE mail_outbox (id TEXT PRIMARY KEY, recipient TEXT NOT NULL, "
          "subject TEXT NOT NULL, body TEXT NOT NULL, created_at BIGINT NOT NULL, sent_at BIGINT)",
      },
      {
          // Squadrons: the backend's groups with their roles, members, applications and blocks,
          // and the web service's records of them.
          "CREATE TABLE squadrons (id TEXT PRIMARY KEY, name TEXT NOT NULL, "
          "name_key TEXT NOT NULL UNIQUE, created_at BIGINT NOT NULL)",
          "CREATE TABLE squadron_roles (squadron_id TEXT NOT NULL, role_id TEXT NOT NULL, "
          "role_name TEXT NOT NULL, PRIMARY KEY (squadron_id, role_id))",
          "CREATE TABLE squadron_members (squadron_id TEXT NOT NULL, player_id TEXT NOT NULL, "
          "role_id TEXT NOT NULL, joined_at BIGINT NOT NULL, PRIMARY KEY (squadron_id, player_id))",
          "CREATE INDEX squadron_members_by_player ON squadron_members (player_id)",
          "CREATE TABLE squadron_applications (squadron_id TEXT NOT NULL, "
          "player_id TEXT NOT NULL, created_at BIGINT NOT NULL, "
          "PRIMARY KEY (squadron_id, player_id))",
          "CREATE INDEX squadron_applications_by_player ON squadron_applications (player_id)",
          "CREATE TABLE squadron_invitations (squadron_id TEXT NOT NULL, "
          "player_id TEXT NOT NULL, created_at BIGINT NOT NULL, "
          "PRIMARY KEY (squadron_id, player_id))",
          "CREATE TABLE squadron_blocks (squadron_id TEXT NOT NULL, player_id TEXT NOT NULL, "
          "PRIMARY KEY (squadron_id, player_id))",
          "CREATE TABLE unit_records (id TEXT PRIMARY KEY, tag TEXT NOT NULL, "
          "name TEXT NOT NULL, motto TEXT NOT NULL, description TEXT NOT NULL, "
          "notice TEXT NOT NULL, total_score BIGINT NOT NULL, email TEXT NOT NULL, "
          "member_max BIGINT NOT NULL, weblink TEXT NOT NULL, created_at BIGINT NOT NULL)",
          // Battle scores that a player has reported and not yet added to the squadron's total.
          "CREATE TABLE unit_score_pending (player_id TEXT PRIMARY KEY, points BIGINT NOT NULL)",
          "CREATE TABLE mail_sent (player_id TEXT NOT NULL, recipient TEXT NOT NULL, "
          "sent_at BIGINT NOT NULL, PRIMARY KEY (player_id, recipient))",
          "CREATE TABLE game_events (room_id TEXT PRIMARY KEY, owner_id TEXT NOT NULL, "
          "version TEXT NOT NULL, terrain TEXT NOT NULL, creator TEXT NOT NULL, "
          "mode BIGINT NOT NULL, connection TEXT NOT NULL, player_count BIGINT NOT NULL, "
          "updated_at BIGINT NOT NULL)",
          "CREATE TABLE unit_game_invitations (room_id TEXT NOT NULL, "
          "squadron_id TEXT NOT NULL, owner_id TEXT NOT NULL, version TEXT NOT NULL, "
          "terrain TEXT NOT NULL, creator TEXT NOT NULL, mode BIGINT NOT NULL, "
          "connection TEXT NOT NULL, player_count BIGINT NOT NULL, invite_side BIGINT NOT NULL, "
          "updated_at BIGINT NOT NULL, PRIMARY KEY (room_id, squadron_id))",
          "CREATE TABLE chat_messages (id TEXT PRIMARY KEY, channel TEXT NOT NULL, "
          "sender TEXT NOT NULL, text TEXT NOT NULL, sent_at BIGINT NOT NULL)",
          "CREATE INDEX chat_messages_by_channel ON chat_messages (channel, sent_at)",
      },
      {
          // The passcode of an invited room, sealed, which its squadron's members join with; it
          // never travels in the room's name.
          "ALTER TABLE unit_game_invitations ADD COLUMN passcode TEXT NOT NULL DEFAULT ''",
      },
      {
          // The rooms that the rooms processes report, which directory entries and invitations
          // are checked against; an entry names the region of its room.
          "CREATE TABLE rooms_processes (process TEXT PRIMARY KEY, sent BIGINT NOT NULL, "
          "seen_at BIGINT NOT NULL)",
          "CREATE TABLE live_rooms (process TEXT NOT NULL, region TEXT NOT NULL, "
          "name TEXT NOT NULL, game_version TEXT NOT NULL, master TEXT NOT NULL, "
          "players TEXT NOT NULL, player_count BIGINT NOT NULL, max_players BIGINT NOT NULL, "
          "allies BIGINT NOT NULL, axis BIGINT NOT NULL, open INTEGER NOT NULL, "
          "visible INTEGER NOT NULL, passcode INTEGER NOT NULL, "
          "PRIMARY KEY (process, region, name))",
          "CREATE INDEX live_rooms_by_name ON live_rooms (region, name)",
          "ALTER TABLE game_events ADD COLUMN region TEXT NOT NULL DEFAULT ''",
          "ALTER TABLE unit_game_invitations ADD COLUMN region TEXT NOT NULL DEFAULT ''",
      },
  };
  return all;
}

}  // namespace

// The session must have no transaction open, because each round begins its own. With the four
// migrations above, an empty database goes through versions 0, 1, 2 and 3, and the fifth round
// returns 4; a database at version 2 runs only the last two. If a statement throws, the exception
// leaves through the open transaction, which rolls back that migration alone: those committed
// earlier stay, and the caller sees the error.
int migrateSchema(soci::session& sql, bool postgres) {
  // Runs before the loop because each round reads this table, and on PostgreSQL locks it, before
  // any migration has run. On later starts it changes nothing.
  sql << "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";
  for (;;) {
    // No writer mutex is passed, so on SQLite it is BEGIN IMMEDIATE that keeps other writers out,
    // those of other processes included. Taking the write lock before the version is read means
    // that the number cannot change between the reading and the migration.
    WriteTransaction transaction(sql, postgres);
    // PostgreSQL's plain BEGIN locks nothing, so two processes starting together could both read
    // the same version and create the same tables. This mode conflicts with itself but not with
    // plain reads: the second process waits here until the first commits, then reads the new
    // number. SQLite has no such statement and needs none after BEGIN IMMEDIATE.
    if (postgres) sql << "LOCK TABLE schema_version IN EXCLUSIVE MODE";
    int version = 0;
    // MAX over an empty table gives one row holding null, and SOCI throws on a null read into a
    // plain int without an indicator. A fresh database therefore arrives here as null and counts
    // as version 0.
    soci::indicator known = soci::i_null;
    sql << "SELECT MAX(version) FROM schema_version", soci::into(version, known);
    if (known != soci::i_ok) version = 0;
    // Returning leaves the transaction uncommitted, so its destructor rolls it back, which loses
    // nothing as this round has written nothing. A database with a higher version than this list
    // reaches is left as it is, and its own number is returned.
    if (version >= static_cast<int>(migrations().size())) return version;
    // The version doubles as the index of the next entry: at version 1, index 1 is the second
    // migration. The check above keeps it inside the list.
    for (const char* statement : migrations()[static_cast<std::size_t>(version)]) sql << statement;
    const int next = version + 1;
    // Adds a row instead of updating one, which is why the version is read with MAX. It belongs to
    // the same transaction as the statements above; recorded apart from them, a crash in between
    // could leave tables without their number, and the next start would fail on creating them
    // again.
    sql << "INSERT INTO schema_version (version) VALUES (:v)", soci::use(next);
    // Ends this migration and releases its locks. Another process may get in before the next
    // round, which does no harm because that round reads the version afresh.
    transaction.commit();
  }
}

}  // namespace skyrend
