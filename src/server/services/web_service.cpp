/*
 * Answers the game's web paths: it finds a handler by path, parses the fields, looks up the
 * caller's session and returns a plain-text body. Squadron paths are tried first, then the table
 * in paths(). A handler gets a Visit, which holds the request's fields, connection and caller; one
 * that needs a player calls player() before anything uses playerId directly. Full transaction
 * records feed saved_copies, from which the restore handlers answer. Battle results feed the
 * leaderboard, whose top part is cached as text across requests under a lock.
 */
#include "server/services/web_service.h"

#include <soci/soci.h>

#include <charconv>
#include <map>

#include "server/services/form_fields.h"
#include "server/services/player_ids.h"
#include "server/services/price_list.h"
#include "server/services/refusal.h"
#include "server/services/secrets.h"
#include "server/services/sessions.h"
#include "server/services/squadron_paths.h"
#include "server/services/squadrons.h"
#include "server/services/text_rules.h"

namespace skyrend {
namespace {

// saveTransaction() compares the whole info field with this text, so a record with anything added
// counts as an ordinary one.
constexpr std::string_view kFirstStartInfo = "Initial Game.";
// Counted in bytes, as size() does, so a non-ASCII letter in UTF-8 uses up two or more.
constexpr std::size_t kLongestCallsign = 20;
constexpr std::size_t kLongestField = 256;
constexpr int kLeaderboardLength = 50;
// A cached top text is served while it is younger than this; leaderboardAdd() drops it earlier.
constexpr std::chrono::seconds kTopRecordsAge{1};

/// One request: its fields, the caller and a pooled connection.
struct Visit {
  // The references must outlive the Visit; WebService::handle() keeps their targets on its stack
  // or in the service.
  ServiceContext& context;
  const FormFields& fields;
  soci::session& sql;
  std::string playerId;  ///< empty without a valid session
  // Shared between requests: text, readAt and valid are read and written only with its guard
  // locked.
  TopRecords& top;

  // Turns a missing session into a refusal. Handlers that work without a caller simply never ask
  // for it.
  const std::string& player() const {
    if (playerId.empty()) throw notAuthenticated();
    return playerId;
  }
  bool postgres() const { return context.database.onPostgres(); }
  /// A short text field, refused when it is longer than any the game sends.
  std::string shortText(const std::string& key) const {
    std::string value = fields.text(key);
    // 256 bytes pass, 257 are refused.
    if (value.size() > kLongestField) throw invalidParams("The field " + key + " is too long.");
    return value;
  }
};

ServerReply text(std::string body) { return {200, "text/plain; charset=utf-8", std::move(body)}; }

std::string lowerCase(std::string value) {
  // tolower() is undefined for negative values other than EOF, hence the cast to unsigned char. It
  // works on single bytes, so it does not fold multi-byte UTF-8 letters.
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return value;
}

// Returns its argument so that a handler can check and store in one step. The length counts before
// the separators, and an empty callsign is refused rather than treated as free.
std::string checkedCallsign(const std::string& callsign) {
  if (callsign.empty() || callsign.size() > kLongestCallsign ||
      !TextRules::cleanCallsign(callsign)) {
    throw invalidParams("A callsign has 1 to 20 characters and no separators.");
  }
  // Every new pilot is Guest until renamed, and renames from it: nobody may hold it.
  if (lowerCase(callsign) == "guest") throw invalidParams("Guest is no callsign to hold.");
  return callsign;
}

// Finds the holder whatever the case: "Ace" and "ACE" share the key "ace". An empty result means
// that the callsign is free.
std::string callsignHolder(soci::session& sql, const std::string& callsign) {
  const std::string key = lowerCase(callsign);
  std::string holder;
  sql << "SELECT player_id FROM callsigns WHERE name_key = :k", soci::use(key), soci::into(holder);
  // got_data() speaks of the last statement on this session, so it must be read before another
  // query runs.
  return sql.got_data() ? holder : std::string();
}

/// The player holds one callsign at a time: taking one gives up the one held before.
void takeCallsign(soci::session& sql, const std::string& callsign, const std::string& playerId) {
  const std::string key = lowerCase(callsign);
  // The delete comes before the insert because a player may change only the case: going from "Ace"
  // to "ACE", the old row has the same key "ace". The callers open the transaction that keeps
  // these three statements together, otherwise a failed insert would leave the player without a
  // callsign.
  sql << "DELETE FROM callsigns WHERE player_id = :p", soci::use(playerId);
  sql << "INSERT INTO callsigns (name_key, callsign, player_id) VALUES (:k, :c, :p)",
      soci::use(key), soci::use(callsign), soci::use(playerId);
  // The players table holds the callsign a second time, so both must change together.
  sql << "UPDATE players SET callsign = :c WHERE id = :p", soci::use(callsign), soci::use(playerId);
}

ServerReply serverTime(Visit&) { return text(std::to_string(unixNow())); }

ServerReply generalInfo(Visit& visit) {
  const auto& info = visit.context.settings.generalInfo;
  const auto found = info.find(visit.fields.text("key"));
  // An unknown key gives an empty body, not a refusal.
  return text(found == info.end() ? std::string() : found->second);
}

// Sends the callsign back when somebody holds it and an empty body when it is free, the reverse of
// registerCallsign(). It needs no session and reserves nothing, so the callsign may be gone by the
// time it is registered.
ServerReply callsignCheck(Visit& visit) {
  const std::string callsign = visit.shortText("callsign");
  return text(callsignHolder(visit.sql, callsign).empty() ? std::string() : callsign);
}

// Like callsignCheck(), answers with the value when it is taken. The address comes back in lower
// case, the form in which deviceRegister() stores it.
ServerReply profileEmailCheck(Visit& visit) {
  const std::string email = lowerCase(visit.shortText("email"));
  int holders = 0;
  visit.sql << "SELECT COUNT(*) FROM registrations WHERE email = :e", soci::use(email),
      soci::into(holders);
  return text(holders > 0 ? email : std::string());
}

// An empty body says that another player holds the callsign; the callsign itself says that the
// caller now does.
ServerReply registerCallsign(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string callsign = checkedCallsign(visit.fields.required("callsign"));
  // Lookup and insert share one transaction, so that the answer of the first is acted on within
  // the same unit of work.
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  const std::string holder = callsignHolder(visit.sql, callsign);
  // Leaves before anything is written, so there is nothing to commit.
  if (!holder.empty() && holder != playerId) return text({});
  // When the caller already holds the callsign, its row stays as it is and the reply is still a
  // success.
  if (holder.empty()) takeCallsign(visit.sql, callsign, playerId);
  transaction.commit();
  return text(callsign);
}

// Only the old callsign of another player is refused with an error; a new one that is taken gives
// an empty body.
ServerReply changeCallsign(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string old = visit.fields.required("old_callsign");
  const std::string next = checkedCallsign(visit.fields.required("new_callsign"));
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  const std::string oldHolder = callsignHolder(visit.sql, old);
  // An old callsign that nobody holds is accepted, as a new pilot renames from Guest, which
  // checkedCallsign() lets nobody register.
  if (!oldHolder.empty() && oldHolder != playerId) throw notYourOwn();
  const std::string nextHolder = callsignHolder(visit.sql, next);
  if (!nextHolder.empty() && nextHolder != playerId) return text({});
  takeCallsign(visit.sql, next, playerId);
  transaction.commit();
  return text(next);
}

// Ties an e-mail and a password to the caller's profile. Registering again replaces the caller's
// earlier registration, since the insert conflicts on player_id.
ServerReply deviceRegister(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string deviceId = visit.shortText("deviceID");
  const std::string callsign = visit.shortText("callsign");
  const std::string email = lowerCase(visit.shortText("email"));
  const std::string password = visit.shortText("password");
  if (!TextRules::plausibleEmail(email) || password.empty() ||
      !TextRules::cleanCallsign(callsign)) {
    throw invalidParams("The e-mail, the callsign or the password is malformed.");
  }
  // Hashed before the transaction opens, so that the time this takes does not prolong it.
  const std::string hash = hashPassword(password);
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  PlayerIds::claim(visit.sql, PlayerIdKind::Device, deviceId, playerId);
  std::string holder;
  visit.sql << "SELECT player_id FROM registrations WHERE email = :e", soci::use(email),
      soci::into(holder);
  // The same address is fine when it is the caller's own. On a refusal the exception leaves the
  // function before commit(), so the claim of the device id is not committed either.
  if (visit.sql.got_data() && holder != playerId) {
    throw Refusal(409, 1006, "EmailAddressNotAvailable",
                  "This e-mail is registered to another profile.");
  }
  visit.sql << "INSERT INTO registrations (player_id, device_id, callsign, email, password_hash) "
               "VALUES (:p, :d, :c, :e, :h) ON CONFLICT (player_id) DO UPDATE SET "
               "device_id = excluded.device_id, callsign = excluded.callsign, "
               "email = excluded.email, password_hash = excluded.password_hash",
      soci::use(playerId), soci::use(deviceId), soci::use(callsign), soci::use(email),
      soci::use(hash);
  transaction.commit();
  return text("OK");
}

// Joins the three tables of a saved record with "~", integers first, then floats, then strings;
// the game has to split them in this order. Without a saved copy the result is empty.
std::string savedCopy(soci::session& sql, const std::string& kind, const std::string& value) {
  std::string integers, floats, strings;
  // The columns are read without indicators, for which SOCI throws on NULL. That holds because
  // only saveTransaction() makes copies, and it stores all three tables; the short records, which
  // have NULL there, are never linked from saved_copies.
  sql << "SELECT t.data_int, t.data_float, t.data_string FROM saved_copies s "
         "JOIN transactions t ON t.id = s.transaction_id WHERE s.kind = :k AND s.value = :v",
      soci::use(kind), soci::use(value), soci::into(integers), soci::into(floats),
      soci::into(strings);
  return sql.got_data() ? integers + "~" + floats + "~" + strings : std::string();
}

/// The latest copy saved under an id of the caller's: empty when the id is nobody's yet, refused
/// when it is another player's.
ServerReply restoreBy(Visit& visit, PlayerIdKind kind, const std::string& field) {
  const std::string& playerId = visit.player();
  const std::string id = visit.shortText(field);
  // owned() comes before the read, so a copy is only looked up under an id that is the caller's.
  if (!PlayerIds::owned(visit.sql, kind, id, playerId)) return text({});
  // These kind names must match the ones that saveCopies() writes, or the lookup finds nothing.
  return text(savedCopy(visit.sql, kind == PlayerIdKind::Device ? "device" : "platform", id));
}

// The restore code is a device id under another field name: it finds the same copy as
// restoreByDevice().
ServerReply restoreByCode(Visit& visit) {
  return restoreBy(visit, PlayerIdKind::Device, "restore_code");
}
ServerReply restoreByDevice(Visit& visit) {
  return restoreBy(visit, PlayerIdKind::Device, "device_id");
}
ServerReply restoreByPlayer(Visit& visit) {
  return restoreBy(visit, PlayerIdKind::Platform, "player_id");
}

// Uses the copy under the account, whose value is the player id itself, so it needs no device or
// platform id from the request.
ServerReply deviceRestore(Visit& visit) {
  return text(savedCopy(visit.sql, "account", visit.player()));
}

// Gives the gold of a code once per player. An unknown code and one already claimed get the same
// empty body.
ServerReply claimPromoCode(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string code = visit.shortText("code");
  const auto& codes = visit.context.settings.promoCodes;
  const auto found = codes.find(code);
  if (found == codes.end()) return text({});
  // The amount is stored with the claim, so a later change in the settings does not alter what the
  // row says was given.
  const int gold = found->second;
  const std::int64_t now = unixNow();
  soci::statement claim =
      (visit.sql.prepare << "INSERT INTO promo_claims (player_id, code, gold, claimed_at) "
                            "VALUES (:p, :c, :g, :t) ON CONFLICT (player_id, code) DO NOTHING",
       soci::use(playerId), soci::use(code), soci::use(gold), soci::use(now));
  claim.execute(true);
  // The insert itself decides: the first claim adds one row and answers, say, "500", a second hits
  // the conflict, adds none and answers empty. Looking first and inserting after would let two
  // requests at once both see no claim.
  return text(claim.get_affected_rows() == 1 ? std::to_string(gold) : std::string());
}

// Each player has a name space of their own: the same id from two players makes two rows, and
// setting it again overwrites value and type.
ServerReply keyValueSet(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string id = visit.fields.required("id");
  const std::string value = visit.fields.text("value");
  const std::string type = visit.shortText("type");
  if (id.empty() || id.size() > kLongestField) throw invalidParams("The id is malformed.");
  visit.sql
      << "INSERT INTO key_values (player_id, name, value, value_type) VALUES (:p, :n, :v, :t) "
         "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value, "
         "value_type = excluded.value_type",
      soci::use(playerId), soci::use(id), soci::use(value), soci::use(type);
  return text("OK");
}

ServerReply keyValueGet(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string id = visit.shortText("id");
  std::string value;
  visit.sql << "SELECT value FROM key_values WHERE player_id = :p AND name = :n",
      soci::use(playerId), soci::use(id), soci::into(value);
  // A name never set and one set to an empty value read the same.
  return text(visit.sql.got_data() ? value : std::string());
}

/// The fields that every transaction record carries, the long and the short one alike.
struct RecordHead {
  // The numbers stay text, as they were sent; nothing here computes with them.
  std::string platformId, callsign, info, gold, xp, limit, version, device, deviceId, email;
};

// Fills RecordHead by position. All its fields are strings, so a changed order here or in the
// struct still compiles and puts values in the wrong columns.
RecordHead recordHead(Visit& visit) {
  return {visit.shortText("playerID"), visit.shortText("callsign"), visit.shortText("info"),
          visit.shortText("gold"),     visit.shortText("xp"),       visit.shortText("limit"),
          visit.shortText("version"),  visit.shortText("device"),   visit.shortText("deviceid"),
          visit.shortText("email")};
}

/// Refuses a record of a purchase that the price list does not sell: an unknown vehicle, or an
/// upgrade at a price that none of its category's has. The game writes "Purchased: <code>" and
/// "<code>_<category> Upgraded with <price>XP[<description>]".
void checkPurchase(const PriceList& prices, std::string_view info) {
  constexpr std::string_view kPurchased = "Purchased: ";
  constexpr std::string_view kUpgraded = " Upgraded with ";
  const auto refuse = [] { return Refusal(400, 2007, "ItemNotFound", "No such item is sold."); };
  if (info.starts_with(kPurchased)) {
    const PriceList::Offer* offer = prices.offer(info.substr(kPurchased.size()));
    // A listed offer whose gold and xp are both zero is refused like an unknown one.
    if (!offer || (offer->gold == 0 && offer->xp == 0)) throw refuse();
    return;
  }
  const std::size_t upgraded = info.find(kUpgraded);
  if (upgraded == std::string_view::npos) return;
  const std::string_view price = info.substr(upgraded + kUpgraded.size());
  int xp = -1;
  // For "abc_def Upgraded with 150XP[x]" this reads 150 and leaves end at "XP[x]"; the part before
  // the phrase, "abc_def", then goes to sellsUpgrade() with 150. A missing or overflowing number
  // sets failure and is refused.
  const auto [end, failure] = std::from_chars(price.data(), price.data() + price.size(), xp);
  if (failure != std::errc() ||
      !std::string_view(end, price.data() + price.size()).starts_with("XP[") ||
      !prices.sellsUpgrade(info.substr(0, upgraded), xp)) {
    throw refuse();
  }
}

/// Whether the record's ids are the caller's already, or empty. Refuses another player's.
bool holdsIds(Visit& visit, const RecordHead& head) {
  const auto held = [&](PlayerIdKind kind, const std::string& id) {
    return id.empty() || PlayerIds::owned(visit.sql, kind, id, visit.playerId);
  };
  // Stops at the first id that is not held yet, so the device id may go unchecked here; claimIds()
  // then deals with both.
  return held(PlayerIdKind::Platform, head.platformId) && held(PlayerIdKind::Device, head.deviceId);
}

// Both callers run this inside the write that also inserts the record, so that ids and record are
// committed together.
void claimIds(Visit& visit, const RecordHead& head) {
  PlayerIds::claim(visit.sql, PlayerIdKind::Platform, head.platformId, visit.playerId);
  PlayerIds::claim(visit.sql, PlayerIdKind::Device, head.deviceId, visit.playerId);
}

// Writes one row and returns its id, which saveCopies() links to. With i_null the three table
// columns become NULL and the strings passed for them are ignored.
std::string insertRecord(Visit& visit, const RecordHead& head, const soci::indicator tables,
                         const std::string& strings, const std::string& floats,
                         const std::string& integers) {
  const std::string id = randomToken().substr(0, 32);
  const std::int64_t now = unixNow();
  // SOCI takes the indicator by non-const reference, so the const argument is copied, once for
  // each column.
  soci::indicator stringsKnown = tables;
  soci::indicator floatsKnown = tables;
  soci::indicator integersKnown = tables;
  visit.sql << "INSERT INTO transactions (id, player_id, platform_id, callsign, info, gold, xp, "
               "conversion_limit, version, device, device_id, data_string, data_float, data_int, "
               "email, created_at) VALUES (:id, :p, :pl, :c, :i, :g, :x, :l, :v, :d, :di, :ds, "
               ":df, :dn, :e, :t)",
      soci::use(id), soci::use(visit.playerId), soci::use(head.platformId),
      soci::use(head.callsign), soci::use(head.info), soci::use(head.gold), soci::use(head.xp),
      soci::use(head.limit), soci::use(head.version), soci::use(head.device),
      soci::use(head.deviceId), soci::use(strings, stringsKnown), soci::use(floats, floatsKnown),
      soci::use(integers, integersKnown), soci::use(head.email), soci::use(now);
  return id;
}

/// Makes the record's tables the latest copy under each of its ids and under the account. The
/// first-start record of a fresh install carries next to nothing: it never replaces a copy saved
/// before, nor, once the account has one, becomes the copy of a new device, whose restore would
/// then bring back nothing instead of falling back to the platform's id.
void saveCopies(Visit& visit, const RecordHead& head, const std::string& record, bool firstStart) {
  if (firstStart) {
    int saved = 0;
    visit.sql << "SELECT COUNT(*) FROM saved_copies WHERE kind = 'account' AND value = :p",
        soci::use(visit.playerId), soci::into(saved);
    // Leaves even the device and platform rows unwritten.
    if (saved > 0) return;
  }
  // The vectors are bound as a bulk insert, one element of each per row, so all five must have the
  // same length. With device id "d1" and no platform id there are two rows: account and device.
  std::vector<std::string> kinds{"account"};
  std::vector<std::string> values{visit.playerId};
  if (!head.deviceId.empty()) {
    kinds.emplace_back("device");
    values.push_back(head.deviceId);
  }
  if (!head.platformId.empty()) {
    kinds.emplace_back("platform");
    values.push_back(head.platformId);
  }
  const std::vector<std::string> players(kinds.size(), visit.playerId);
  const std::vector<std::string> records(kinds.size(), record);
  const std::vector<long long> times(kinds.size(), unixNow());
  // Only this fixed ending is joined into the SQL; the values are bound.
  const std::string onConflict =
      firstStart
          ? "DO NOTHING"
          : "DO UPDATE SET transaction_id = excluded.transaction_id, saved_at = excluded.saved_at";
  visit.sql << "INSERT INTO saved_copies (kind, value, player_id, transaction_id, saved_at) "
               "VALUES (:k, :v, :p, :c, :t) ON CONFLICT (kind, value) " +
                   onConflict,
      soci::use(kinds), soci::use(values), soci::use(players), soci::use(records), soci::use(times);
}

// Stores a full record and makes it the copy to restore from. The refusals that need no write come
// first, before the work is handed to the shared commit.
ServerReply saveTransaction(Visit& visit) {
  // Called for its refusal alone: the helpers below read playerId directly, which would be empty
  // without a session.
  visit.player();
  // Each has() adds 0 or 1, so only 3 passes. It asks for presence: an empty table is accepted.
  if (visit.fields.has("data_string") + visit.fields.has("data_float") +
          visit.fields.has("data_int") !=
      3) {
    throw invalidParams("A transaction record carries the three tables.");
  }
  const std::string strings = visit.fields.text("data_string");
  const std::string floats = visit.fields.text("data_float");
  const std::string integers = visit.fields.text("data_int");
  const RecordHead head = recordHead(visit);
  checkPurchase(visit.context.prices, head.info);
  // Checked ahead of the shared write, so that the usual record, with ids already held, skips the
  // claims there.
  const bool idsHeld = holdsIds(visit, head);
  // Records come in bursts, one for each change of a balance: they are committed together.
  visit.context.database.writeTogether(visit.sql, [&](soci::session& sql) {
    // The statements must run on the session given to the callback, so the helpers get a Visit
    // built around it. The lambda holds this function's locals by reference and must therefore
    // finish before writeTogether() returns.
    Visit writer{visit.context, visit.fields, sql, visit.playerId, visit.top};
    if (!idsHeld) claimIds(writer, head);
    // Must precede saveCopies(), which needs the new record's id.
    const std::string record = insertRecord(writer, head, soci::i_ok, strings, floats, integers);
    saveCopies(writer, head, record, head.info == kFirstStartInfo);
  });
  return text("OK");
}

// Logs a record without its tables. It does not call saveCopies(), so the copy to restore stays
// the one from the last full record.
ServerReply saveShortTransaction(Visit& visit) {
  visit.player();
  const RecordHead head = recordHead(visit);
  checkPurchase(visit.context.prices, head.info);
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  claimIds(visit, head);
  insertRecord(visit, head, soci::i_null, {}, {}, {});
  transaction.commit();
  return text("OK");
}

// The order is fixed: leaderboardAdd() binds the counts by index, so counts[0] goes to airkill and
// counts[8] to score.
constexpr const char* kBattleCounters[] = {"airkill", "groundkill", "navalkill", "death", "bailout",
                                           "victory", "friendly",   "rescue",    "score"};

// Adds one battle to the caller's running totals. The counters are sums, so sending the same
// battle twice counts it twice.
ServerReply leaderboardAdd(Visit& visit) {
  const std::string& playerId = visit.player();
  const std::string platformId = visit.fields.required("playerID");
  if (platformId.empty()) throw invalidParams("The field playerID is empty.");
  const std::string team = visit.shortText("teamID");
  const std::string callsign = visit.shortText("callsign");
  // Both texts go unescaped into leaderboardRecord(), where a comma or a "|" would shift the
  // fields or end the record.
  if (!TextRules::cleanCallsign(team) || !TextRules::cleanCallsign(callsign)) {
    throw invalidParams("A callsign or a squadron tag holds a separator.");
  }
  std::vector<std::int64_t> counts;
  for (const char* counter : kBattleCounters) counts.push_back(visit.fields.integer(counter));
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  PlayerIds::claim(visit.sql, PlayerIdKind::Platform, platformId, playerId);
  // With 300 stored and a score of 50 sent, the row holds 350. The team and the callsign are
  // replaced, not kept from the first battle.
  visit.sql << "INSERT INTO leaderboard (player_id, team, callsign, airkill, groundkill, "
               "navalkill, death, bailout, victory, friendly, rescue, score) VALUES (:p, :t, :c, "
               ":a, :g, :n, :d, :b, :v, :f, :r, :s) ON CONFLICT (player_id) DO UPDATE SET "
               "team = excluded.team, callsign = excluded.callsign, "
               "airkill = leaderboard.airkill + excluded.airkill, "
               "groundkill = leaderboard.groundkill + excluded.groundkill, "
               "navalkill = leaderboard.navalkill + excluded.navalkill, "
               "death = leaderboard.death + excluded.death, "
               "bailout = leaderboard.bailout + excluded.bailout, "
               "victory = leaderboard.victory + excluded.victory, "
               "friendly = leaderboard.friendly + excluded.friendly, "
               "rescue = leaderboard.rescue + excluded.rescue, "
               "score = leaderboard.score + excluded.score",
      soci::use(playerId), soci::use(team), soci::use(callsign), soci::use(counts[0]),
      soci::use(counts[1]), soci::use(counts[2]), soci::use(counts[3]), soci::use(counts[4]),
      soci::use(counts[5]), soci::use(counts[6]), soci::use(counts[7]), soci::use(counts[8]);
  // What a member's battles scored may later be added to the squadron's total, and no more.
  if (Squadrons::firstOf(visit.sql, playerId)) {
    Squadrons::notePendingScore(visit.sql, playerId, counts[8]);
  }
  transaction.commit();
  // Dropped after the commit: before it, a request in between could cache the old totals again.
  const std::lock_guard<std::mutex> lock(visit.top.guard);
  visit.top.valid = false;
  return text("OK");
}

// leaderboardRecord() and ownRecord() read these by index: the texts are 0 and 1, the counters 2
// to 10, with the score last.
constexpr const char* kRecordColumns =
    "team, callsign, airkill, groundkill, navalkill, death, bailout, victory, friendly, rescue, "
    "score";

/// One record of the leaderboard's reply. It names the player by callsign and squadron alone.
std::string leaderboardRecord(int position, const soci::row& row, std::int64_t rank) {
  // Builds 13 fields: the position, the eleven columns and the rank, ended by "|".
  std::string record = std::to_string(position);
  record += ',' + row.get<std::string>(0) + ',' + row.get<std::string>(1);
  for (std::size_t column = 2; column < 11; ++column) {
    record += ',' + std::to_string(row.get<long long>(column));
  }
  return record + ',' + std::to_string(rank) + '|';
}

// The caller's own record, or nothing before the first battle. Position 0 sets it apart from the
// top records, which start at 1.
std::string ownRecord(Visit& visit) {
  soci::rowset<soci::row> rows = (visit.sql.prepare << std::string("SELECT ") + kRecordColumns +
                                                           " FROM leaderboard WHERE player_id = :p",
                                  soci::use(visit.playerId));
  for (const soci::row& row : rows) {
    const long long score = row.get<long long>(10);
    long long better = 0;
    // Counts strictly higher scores, so equal ones share a rank: with 90, 70 and 70 both players
    // at 70 get 2. The top list numbers its rows instead, and gives them 2 and 3.
    visit.sql << "SELECT COUNT(*) FROM leaderboard WHERE score > :s", soci::use(score),
        soci::into(better);
    return leaderboardRecord(0, row, better + 1);
  }
  return {};
}

/// Refuses another player's platform id; the records are the caller's whatever id it sends.
void checkLeaderboardId(Visit& visit) {
  // ownRecord() uses playerId directly, so a missing session has to be refused here.
  visit.player();
  PlayerIds::owned(visit.sql, PlayerIdKind::Platform, visit.shortText("playerID"), visit.playerId);
}

// Returns the cached text or reads it anew. The lock is not held during the query, so other
// requests need not wait for the database; two that find the text stale may both read it, and the
// later one to finish sets the cache.
std::string topRecords(Visit& visit) {
  const auto now = std::chrono::steady_clock::now();
  {
    const std::lock_guard<std::mutex> lock(visit.top.guard);
    if (visit.top.valid && now - visit.top.readAt < kTopRecordsAge) return visit.top.text;
  }
  soci::rowset<soci::row> rows =
      (visit.sql.prepare << std::string("SELECT ") + kRecordColumns +
                                " FROM leaderboard ORDER BY score DESC, callsign DESC LIMIT " +
                                std::to_string(kLeaderboardLength));
  std::string records;
  int position = 1;
  for (const soci::row& row : rows) {
    records += leaderboardRecord(position, row, position);
    ++position;
  }
  const std::lock_guard<std::mutex> lock(visit.top.guard);
  visit.top.text = records;
  // The age counts from before the query, so the time the query took is part of it.
  visit.top.readAt = now;
  visit.top.valid = true;
  return records;
}

// The own record comes first and the top list follows in the same body, so a player among the top
// appears twice.
ServerReply leaderboardGet(Visit& visit) {
  checkLeaderboardId(visit);
  return text(ownRecord(visit) + topRecords(visit));
}

ServerReply leaderboardSingle(Visit& visit) {
  checkLeaderboardId(visit);
  return text(ownRecord(visit));
}

using PathHandler = ServerReply (*)(Visit&);

// Built once, on first use, and only read afterwards, so requests can share it without a lock.
const std::map<std::string, PathHandler, std::less<>>& paths() {
  static const std::map<std::string, PathHandler, std::less<>> all{
      {"DeviceCallsignCheck.php", callsignCheck},
      {"DeviceRegister.php", deviceRegister},
      {"DeviceRestore.php", deviceRestore},
      {"Time.php", serverTime},
      {"PromoCodeClaim.php", claimPromoCode},
      {"GetGeneralInfo.php", generalInfo},
      {"KeyValueSet.php", keyValueSet},
      {"KeyValueGet.php", keyValueGet},
      {"SaveTransactionDataPost.php", saveTransaction},
      {"SaveTransactionDataShort.php", saveShortTransaction},
      {"RegisterCallsign.php", registerCallsign},
      {"ChangeCallsign.php", changeCallsign},
      {"RestorePlayerAccountData1.php", restoreByCode},
      {"RestorePlayerAccountData.php", restoreByDevice},
      {"RestorePlayerAccountDataPlayerID.php", restoreByPlayer},
      {"AccountEmailCheck.php", profileEmailCheck},
      {"LeaderboardSinglePlayer.php", leaderboardSingle},
      {"LeaderboardAddData.php", leaderboardAdd},
      {"Leaderboard/Add.php", leaderboardAdd},
      {"Leaderboard/Get.php", leaderboardGet},
  };
  return all;
}

}  // namespace

// The path is looked up before the method is checked, so an unknown path gives 404 whatever the
// method.
ServerReply WebService::handle(const std::string& path, const ServerRequest& request) {
  if (std::optional<ServerReply> reply = SquadronPaths(context_).handle(path, request)) {
    return *reply;
  }
  const auto found = paths().find(path);
  if (found == paths().end()) throw Refusal(404, 2003, "NotFound", "No such path.");
  // Tests only the start of the type, so "; charset=UTF-8" may follow.
  const bool form = request.method == "POST" &&
                    request.contentType.starts_with("application/x-www-form-urlencoded");
  if (request.method != "GET" && !form) {
    throw Refusal(405, 1000, "InvalidParams", "The web service takes GET and form POST.");
  }
  // A form POST is read from its body alone; its query string is ignored.
  const FormFields fields = FormFields::parse(form ? request.body : request.query);
  // Taken from the pool only after the refusals above, and given back when the function ends.
  soci::session sql(context_.database.pool());
  // No valid session leaves playerId empty instead of refusing, because the time, the general info
  // and the callsign and e-mail checks answer anyone.
  Visit visit{context_, fields, sql,
              Sessions::player(sql, request.authorization).value_or(std::string()), top_};
  return found->second(visit);
}

}  // namespace skyrend
