/*
 * Answers the game's named JSON calls. `BackendApi::handle` offers a name to `GroupCalls` first,
 * then finds it in a table, parses the fields, takes a pooled database session and resolves the
 * caller's session into a `Call`. Handlers that need an account start with `Call::player()`, which
 * throws without a session; the logins open one. Related writes share a `WriteTransaction`, and a
 * refusal thrown inside it leaves before the commit. Balances are stored as text in `user_data`
 * beside the game's other values, so currency calls, purchases and bulk writes use the same keys
 * and take `lockPlayer()` before they read.
 */
#include "server/services/backend_api.h"

#include <soci/soci.h>

#include <boost/json.hpp>
#include <charconv>
#include <functional>
#include <map>

#include "server/services/mail_outbox.h"
#include "server/services/player_ids.h"
#include "server/services/price_list.h"
#include "server/services/refusal.h"
#include "server/services/secrets.h"
#include "server/services/sessions.h"
#include "server/services/squadrons.h"
#include "server/services/text_rules.h"

namespace skyrend {
namespace {

namespace json = boost::json;

constexpr std::int64_t kTicketLifetime = 4 * 3600;  // seconds; renewed by GetRoomTicket
constexpr std::size_t kShortestPassword = 6;
// Bounds both the keys of one user-data write and the entries of one statistics update.
constexpr std::size_t kMostKeysAWrite = 300;
constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLongestValue = 10000;
constexpr std::size_t kShortestName = 3;
// Name lengths are counted in bytes: ten characters of three bytes each make 30 and are refused.
// User names share this upper limit.
constexpr std::size_t kLongestName = 25;
constexpr std::size_t kLongestItemId = 64;

/// One call: its fields, the caller's session where it has one, and a pooled connection.
struct Call {
  // The references point at locals of `BackendApi::handle`, so a `Call` lives no longer than that
  // function.
  ServiceContext& context;
  const json::object& fields;
  soci::session& sql;
  std::string playerId;  ///< empty when the call came without a valid session

  // The gate for calls that need an account: handlers ask for the player before they read a field,
  // so a caller without a session learns nothing about its input.
  const std::string& player() const {
    if (playerId.empty()) throw notAuthenticated();
    return playerId;
  }
  bool postgres() const { return context.database.onPostgres(); }

  // Optional covers an absent key and null, which both give an empty text. A value of another type
  // is refused even then: 5 for an optional name throws.
  std::string text(std::string_view key, bool required = true) const {
    const json::value* value = fields.if_contains(key);
    if (value && value->is_string()) return std::string(value->as_string());
    if (!required && (!value || value->is_null())) return {};
    throw invalidParams("The field " + std::string(key) + " is missing or not a text.");
  }
  std::int64_t number(std::string_view key) const {
    const json::value* value = fields.if_contains(key);
    // Boost.JSON keeps 5 as an int64, but 5.0 as a double and numbers above the int64 range as
    // uint64 or double, so those are refused rather than rounded.
    if (!value || !value->is_int64()) {
      throw invalidParams("The field " + std::string(key) + " is not a whole number.");
    }
    return value->as_int64();
  }
  // Anything but a JSON true counts as false, the text "true" included.
  bool flag(std::string_view key) const {
    const json::value* value = fields.if_contains(key);
    return value && value->is_bool() && value->as_bool();
  }
};

// E-mails and user names pass through here before they are compared or stored, so spellings that
// differ in case meet in one row.
std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

ServerReply jsonReply(const json::object& body) {
  return {200, "application/json", json::serialize(body)};
}

// Empty for a player who has not chosen a name yet, since `createPlayer` stores an empty one.
std::string displayName(soci::session& sql, const std::string& playerId) {
  std::string name;
  sql << "SELECT display_name FROM players WHERE id = :p", soci::use(playerId), soci::into(name);
  return name;
}

// The ticket carries the name and the squadron as they are at signing. A change of either shows in
// the rooms only with the next ticket, from a login or `GetRoomTicket`.
std::string roomTicket(const Call& call, const std::string& playerId) {
  const std::optional<Membership> squadron = Squadrons::firstOf(call.sql, playerId);
  return call.context.tickets.sign({playerId, displayName(call.sql, playerId),
                                    squadron ? squadron->squadronName : std::string(),
                                    unixNow() + kTicketLifetime});
}

// Opening the session writes to the database, so the logins call this inside their transaction.
ServerReply loginReply(const Call& call, const std::string& playerId, bool newlyCreated) {
  const std::string token = Sessions::open(call.sql, playerId);
  return jsonReply({{"sessionTicket", token},
                    {"playerId", playerId},
                    {"entityKey", {{"id", playerId}, {"type", "player"}}},
                    {"newlyCreated", newlyCreated},
                    {"roomTicket", roomTicket(call, playerId)}});
}

std::string createPlayer(soci::session& sql) {
  std::string id = randomToken().substr(0, 16);
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::int64_t now = unixNow();
  // Leaves `email` and `password_hash` NULL; `addEmailLogin` reads a NULL e-mail as an account
  // that has no e-mail login yet.
  sql << "INSERT INTO players (id, display_name, created_at) VALUES (:i, '', :t)", soci::use(id),
      soci::use(now);
  return id;
}

/// The login by an id that the game makes up or the platform gives: creates the account on first
/// use when asked to.
ServerReply loginById(Call& call, PlayerIdKind kind, const std::string& field) {
  const std::string id = call.text(field);
  if (id.empty()) throw invalidParams("The field " + field + " is empty.");
  // Opened before the lookup, so that finding no owner, creating the player and claiming the id
  // belong to one transaction.
  WriteTransaction transaction = call.context.database.writing(call.sql);
  std::string playerId = PlayerIds::owner(call.sql, kind, id);
  const bool creating = playerId.empty();
  if (creating) {
    if (!call.flag("createAccount")) {
      throw Refusal(404, 1001, "AccountNotFound", "Account not found!");
    }
    playerId = createPlayer(call.sql);
    PlayerIds::claim(call.sql, kind, id, playerId);
  }
  // Built before the commit because it stores the session, but returned only after it: the client
  // never gets a ticket for a session that was not kept.
  ServerReply reply = loginReply(call, playerId, creating);
  transaction.commit();
  return reply;
}

ServerReply loginDevice(Call& call) { return loginById(call, PlayerIdKind::Device, "deviceId"); }

ServerReply loginPlatform(Call& call) {
  return loginById(call, PlayerIdKind::Platform, "platformId");
}

ServerReply loginEmail(Call& call) {
  const std::string email = lowerCase(call.text("email"));
  const std::string password = call.text("password");
  std::string playerId;
  std::string hash;
  std::string temporary;
  // An e-mail row may lack either hash, and SOCI throws on a NULL fetched without an indicator. A
  // NULL hash matches no password.
  soci::indicator hashKnown = soci::i_null;
  soci::indicator temporaryKnown = soci::i_null;
  call.sql << "SELECT id, password_hash, temporary_hash FROM players WHERE email = :e",
      soci::use(email), soci::into(playerId), soci::into(hash, hashKnown),
      soci::into(temporary, temporaryKnown);
  // One refusal for an unknown address and a wrong password, so the answer does not tell which it
  // was.
  const Refusal wrong(401, 1142, "InvalidEmailOrPassword", "Invalid Email Or Password!");
  if (!call.sql.got_data()) throw wrong;
  const bool byPassword = hashKnown == soci::i_ok && passwordMatches(hash, password);
  const bool byTemporary =
      !byPassword && temporaryKnown == soci::i_ok && passwordMatches(temporary, password);
  if (!byPassword && !byTemporary) throw wrong;
  // Opened after the password checks, so that other writers do not wait for the hashing.
  WriteTransaction transaction = call.context.database.writing(call.sql);
  // The temporary password becomes the lasting one on first use, and the old one ends with it.
  if (byTemporary) {
    call.sql << "UPDATE players SET password_hash = temporary_hash, temporary_hash = NULL "
                "WHERE id = :p",
        soci::use(playerId);
  }
  ServerReply reply = loginReply(call, playerId, false);
  transaction.commit();
  return reply;
}

ServerReply addEmailLogin(Call& call) {
  const std::string& playerId = call.player();
  const std::string email = lowerCase(call.text("email"));
  const std::string password = call.text("password");
  if (!TextRules::plausibleEmail(email)) {
    throw Refusal(400, 1005, "InvalidEmailAddress", "Invalid Email Address");
  }
  if (password.size() < kShortestPassword) {
    throw Refusal(400, 1008, "InvalidPassword", "Invalid Password");
  }
  // The user name is the game's own form of the address; older callers send none.
  const std::string userName = lowerCase(call.text("username", false));
  // Absent and empty differ here: without the key the account gets no user name, while an empty or
  // null one is refused.
  if (call.fields.contains("username") &&
      (userName.empty() || userName.size() > kLongestName || !TextRules::cleanName(userName))) {
    throw Refusal(400, 1007, "InvalidUsername", "Invalid Username");
  }
  const std::string hash = hashPassword(password);
  WriteTransaction transaction = call.context.database.writing(call.sql);
  std::string existing;
  soci::indicator known = soci::i_null;
  call.sql << "SELECT email FROM players WHERE id = :p", soci::use(playerId),
      soci::into(existing, known);
  // An account gets an e-mail once: any stored address, even the same one, refuses the call.
  if (known == soci::i_ok) {
    throw Refusal(409, 1011, "AccountAlreadyLinked", "Account Already Linked");
  }
  int holders = 0;
  call.sql << "SELECT COUNT(*) FROM players WHERE email = :e", soci::use(email),
      soci::into(holders);
  if (holders > 0) {
    throw Refusal(409, 1006, "EmailAddressNotAvailable", "Email Address Not Available");
  }
  if (!userName.empty()) {
    // The key decides between two accounts that ask for one name at once.
    soci::statement take =
        (call.sql.prepare << "INSERT INTO identities (kind, value, player_id) "
                             "VALUES ('username', :u, :p) ON CONFLICT (kind, value) DO NOTHING",
         soci::use(userName), soci::use(playerId));
    take.execute(true);
    // A conflict raises no error under DO NOTHING, so the row count tells the outcome: 1 when the
    // name was free, 0 when it was taken.
    if (take.get_affected_rows() != 1) {
      throw Refusal(409, 1009, "UsernameNotAvailable", "Username Not Available");
    }
  }
  // Committed together with the user name, so a failure here does not leave a name reserved
  // without its login.
  call.sql << "UPDATE players SET email = :e, password_hash = :h WHERE id = :p", soci::use(email),
      soci::use(hash), soci::use(playerId);
  transaction.commit();
  return jsonReply({});
}

ServerReply sendRecoverEmail(Call& call) {
  const std::string email = lowerCase(call.text("email"));
  const std::string temporary = randomPassword();
  // Hashes the temporary password as it is typed, since `loginEmail` compares the text it
  // receives. The e-mail account service hashes its digest instead; the two are not
  // interchangeable.
  const std::string hash = hashPassword(temporary);
  WriteTransaction transaction = call.context.database.writing(call.sql);
  std::string playerId;
  call.sql << "SELECT id FROM players WHERE email = :e", soci::use(email), soci::into(playerId);
  if (!call.sql.got_data()) throw Refusal(404, 1001, "AccountNotFound", "Account not found!");
  // The old password keeps working until the temporary one is used: whoever merely knows the
  // address cannot lock its owner out.
  call.sql << "UPDATE players SET temporary_hash = :h WHERE id = :p", soci::use(hash),
      soci::use(playerId);
  // Part of this transaction through the shared session: the hash and the mail that names its
  // password are stored together or not at all.
  call.context.mail.queue(call.sql, email, "Your Skyrend password",
                          "Somebody asked to reset the password of your Skyrend account.\n"
                          "Your temporary password: " +
                              temporary +
                              "\nSign in with it to make it your password. If you did not ask, "
                              "ignore this mail: your password stays as it is.");
  transaction.commit();
  // Only after the commit, so that no mail announces a password the database does not hold.
  call.context.mail.deliver();
  return jsonReply({});
}

ServerReply getPlayerData(Call& call) {
  const std::string& playerId = call.player();
  json::object data;
  // Returns every key of the player, the two balances among them, each as text.
  soci::rowset<soci::row> rows =
      (call.sql.prepare << "SELECT name, value FROM user_data WHERE player_id = :p",
       soci::use(playerId));
  for (const soci::row& row : rows) data[row.get<std::string>(0)] = row.get<std::string>(1);
  return jsonReply({{"data", std::move(data)}});
}

/// Holds the player's row until the transaction ends, so that two changes of a balance at once
/// are made one after the other. SQLite's write transactions are one after the other already.
void lockPlayer(const Call& call, const std::string& playerId) {
  // Call it inside a write transaction and before reading a balance. Without it, two purchases at
  // 30 could both read 100 and both write 70, and one debit would be lost.
  if (!call.postgres()) return;
  std::string locked;
  call.sql << "SELECT id FROM players WHERE id = :p FOR UPDATE", soci::use(playerId),
      soci::into(locked);
}

// Inserts or replaces without checks of its own. Callers validate first and hold the player's
// lock, as the key may be a balance.
void writeUserData(soci::session& sql, const std::string& playerId, const std::string& name,
                   const std::string& value) {
  sql << "INSERT INTO user_data (player_id, name, value) VALUES (:p, :n, :v) "
         "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
      soci::use(playerId), soci::use(name), soci::use(value);
}

/// The user-data key that holds a currency's balance.
std::string balanceKey(const std::string& currency) {
  // The same keys reach the game through `GetPlayerData` and come back through `UpdatePlayerData`,
  // so a renamed one would cut off the stored balances. The match is exact: "g" is refused, which
  // makes this the check of the currency as well.
  if (currency == "G") return "player_goldMedal_amount";
  if (currency == "XP") return "player_silverMedal_amount";
  throw invalidParams("The currency is G or XP.");
}

// No value means that the key was never written, which differs from a stored empty text.
std::optional<std::string> storedUserData(soci::session& sql, const std::string& playerId,
                                          const std::string& name) {
  std::string value;
  sql << "SELECT value FROM user_data WHERE player_id = :p AND name = :n", soci::use(playerId),
      soci::use(name), soci::into(value);
  if (!sql.got_data()) return {};
  return value;
}

// Also the answer to a user-data write that records something not sold, or an upgrade without its
// vehicle.
Refusal itemNotFound() { return Refusal(400, 2007, "ItemNotFound", "No such item is sold."); }
Refusal insufficientFunds() {
  return Refusal(400, 2005, "InsufficientFunds", "Not enough currency.");
}

/// A write of user data, seen against the price list. The game earns and spends its balances
/// itself, in battles and shops that the services do not see, and reports them here; what the
/// services can hold it to is that balances are whole and never below 0, that what it records as
/// bought is sold, and that a vehicle's upgrades are bought once the vehicle is.
class UserDataWrite {
 public:
  // Keeps references only, and reads values with `as_string()` without testing their kind: `data`
  // must have passed the shape check in `updatePlayerData`.
  UserDataWrite(Call& call, const json::object& data)
      : call_(call), data_(data), prices_(call.context.prices) {}

  // Compares the write with what is stored, so it has to run under the player's lock and before
  // the first key is written; afterwards `held` would return the new values.
  void check() {
    checkBalance(balanceKey("G"));
    checkBalance(balanceKey("XP"));
    for (const auto& [key, value] : data_) {
      // Keys that record no possession are stored as they come, apart from the two balances
      // checked above.
      if (!prices_.recordsPossession(key)) continue;
      const std::string name(key);
      const auto bought = prices_.acquisition(name, held(name), std::string(value.as_string()));
      if (!bought) throw itemNotFound();
      // Looks at the state after the write, so a vehicle and its upgrade may arrive together, in
      // either order.
      if (!bought->vehicleKey.empty() && valueAfter(bought->vehicleKey) != "1") {
        throw itemNotFound();  // an upgrade of a vehicle that is not the player's
      }
    }
  }

 private:
  std::optional<std::string> held(const std::string& key) {
    return storedUserData(call_.sql, call_.playerId, key);
  }
  std::optional<std::string> valueAfter(const std::string& key) {
    // The write wins over the stored value: a vehicle stored as "1" but set to "0" in the same
    // write no longer carries an upgrade.
    if (const json::value* value = data_.if_contains(key)) return std::string(value->as_string());
    return held(key);
  }
  void checkBalance(const std::string& key) {
    const json::value* value = data_.if_contains(key);
    if (!value) return;
    const std::string_view text = value->as_string();
    std::int64_t amount = -1;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be the number: "12.5" stops at the point, "" and " 7" do not parse, "-5"
    // parses but is negative. 2147483647 passes and 2147483648 does not.
    if (failure != std::errc() || end != text.data() + text.size() || amount < 0 ||
        amount > INT32_MAX) {
      throw invalidParams("A balance is a whole number, 0 or more.");
    }
  }

  Call& call_;
  const json::object& data_;
  const PriceList& prices_;
};

ServerReply updatePlayerData(Call& call) {
  const std::string& playerId = call.player();
  const json::value* data = call.fields.if_contains("data");
  if (!data || !data->is_object()) throw invalidParams("The field data is missing.");
  if (data->as_object().size() > kMostKeysAWrite) throw invalidParams("Too many keys at once.");
  // The shape of every entry is checked before the transaction opens, so one malformed key refuses
  // the whole write without touching the database.
  for (const auto& [key, value] : data->as_object()) {
    if (key.empty() || key.size() > kLongestKey || !value.is_string() ||
        value.as_string().size() > kLongestValue) {
      throw invalidParams("A key or a value is malformed.");
    }
  }
  WriteTransaction transaction = call.context.database.writing(call.sql);
  lockPlayer(call, playerId);
  // Order matters: lock, check against the stored values, then write. A refusal here leaves all
  // keys as they were.
  UserDataWrite(call, data->as_object()).check();
  for (const auto& [key, value] : data->as_object()) {
    writeUserData(call.sql, playerId, std::string(key), std::string(value.as_string()));
  }
  transaction.commit();
  return jsonReply({});
}

ServerReply updateDisplayName(Call& call) {
  const std::string& playerId = call.player();
  const std::string name = call.text("displayName");
  if (name.size() < kShortestName || name.size() > kLongestName || !TextRules::cleanName(name)) {
    throw invalidParams("A display name has 3 to 25 characters and no separators.");
  }
  // A single statement, so it needs no transaction of its own. A room ticket signed earlier still
  // carries the old name.
  call.sql << "UPDATE players SET display_name = :n WHERE id = :p", soci::use(name),
      soci::use(playerId);
  return jsonReply({{"displayName", name}});
}

ServerReply getPlayerProfile(Call& call) {
  const std::string& caller = call.player();
  // Another player's profile shows the display name alone: the squadron lists name members by it.
  const std::string other = call.text("playerId", false);
  // Sending one's own id is the same as sending none: both lead to the full profile below, with
  // the creation time.
  if (!other.empty() && other != caller) {
    std::string shown;
    call.sql << "SELECT display_name FROM players WHERE id = :p", soci::use(other),
        soci::into(shown);
    if (!call.sql.got_data()) throw Refusal(404, 1001, "AccountNotFound", "Account not found!");
    return jsonReply({{"playerId", other}, {"displayName", shown}});
  }
  const std::string& playerId = caller;
  std::string name;
  std::int64_t created = 0;
  call.sql << "SELECT display_name, created_at FROM players WHERE id = :p", soci::use(playerId),
      soci::into(name), soci::into(created);
  return jsonReply({{"playerId", playerId}, {"displayName", name}, {"created", created}});
}

// A player without the row has 0, and so has one whose text does not start with a number, since
// `from_chars` then leaves `amount` alone. Call it after `lockPlayer` when the result decides a
// write.
std::int64_t balance(soci::session& sql, const std::string& playerId, const std::string& key) {
  std::string text;
  sql << "SELECT value FROM user_data WHERE player_id = :p AND name = :n", soci::use(playerId),
      soci::use(key), soci::into(text);
  std::int64_t amount = 0;
  if (sql.got_data()) std::from_chars(text.data(), text.data() + text.size(), amount);
  return amount;
}

ServerReply addVirtualCurrency(Call& call) {
  const std::string& playerId = call.player();
  const std::string currency = call.text("currency");
  const std::string key = balanceKey(currency);
  const std::int64_t amount = call.number("amount");
  // The amount may be negative, which spends. Within 32 bits, its 64-bit sum with a balance in the
  // same range cannot overflow before the clamp.
  if (amount < INT32_MIN || amount > INT32_MAX) throw invalidParams("The amount is too large.");
  WriteTransaction transaction = call.context.database.writing(call.sql);
  lockPlayer(call, playerId);
  // Clamps instead of refusing: 50 with an amount of -80 becomes 0, and 2147483600 with 100
  // becomes 2147483647. The reply gives the balance really stored, which may not be the plain sum.
  const std::int64_t after =
      std::clamp<std::int64_t>(balance(call.sql, playerId, key) + amount, 0, INT32_MAX);
  writeUserData(call.sql, playerId, key, std::to_string(after));
  transaction.commit();
  return jsonReply({{"currency", currency}, {"balance", after}});
}

ServerReply purchaseItem(Call& call) {
  const std::string& playerId = call.player();
  const std::string itemId = call.text("itemId");
  const std::string currency = call.text("currency");
  // Refuses an unknown currency before the price list is asked.
  const std::string key = balanceKey(currency);
  const std::int64_t asked = call.number("price");
  if (itemId.empty() || itemId.size() > kLongestItemId)
    throw invalidParams("The item is malformed.");
  // The price is the list's: a client that names another is refused, never believed.
  const std::optional<int> listed = call.context.prices.price(itemId, currency);
  if (!listed) throw itemNotFound();
  // A game that shows an outdated price gets a refusal that names the current one, so the player
  // is not charged an amount they did not see.
  if (asked != *listed) {
    throw Refusal(400, 2008, "WrongPrice", "The item costs " + std::to_string(*listed) + ".");
  }
  const std::int64_t price = *listed;
  // The debit, the item and the record of the purchase are one transaction: a crash leaves all
  // three or none.
  WriteTransaction transaction = call.context.database.writing(call.sql);
  lockPlayer(call, playerId);
  // Read under the lock, so no other purchase can spend the same balance before the debit below is
  // committed.
  const std::int64_t before = balance(call.sql, playerId, key);
  // Having exactly the price is enough: 100 for an item of 100 leaves 0.
  if (before < price) throw insufficientFunds();
  const std::int64_t after = before - price;
  writeUserData(call.sql, playerId, key, std::to_string(after));
  // One id for both rows below, which ties an inventory item to the purchase that brought it.
  // Buying the same item again gives another instance.
  const std::string instance = randomToken().substr(0, 24);
  const std::int64_t now = unixNow();
  call.sql << "INSERT INTO inventory (instance_id, player_id, item_id, created_at) "
              "VALUES (:i, :p, :t, :n)",
      soci::use(instance), soci::use(playerId), soci::use(itemId), soci::use(now);
  // `balance_after` keeps the result of this debit, which later writes overwrite in `user_data`.
  call.sql << "INSERT INTO purchases (instance_id, player_id, item_id, currency, price, "
              "balance_after, created_at) VALUES (:i, :p, :t, :c, :r, :b, :n)",
      soci::use(instance), soci::use(playerId), soci::use(itemId), soci::use(currency),
      soci::use(price), soci::use(after), soci::use(now);
  transaction.commit();
  return jsonReply({{"itemId", itemId},
                    {"instanceId", instance},
                    {"currency", currency},
                    {"price", price},
                    {"balance", after}});
}

ServerReply getUserInventory(Call& call) {
  const std::string& playerId = call.player();
  json::array items;
  // `created_at` counts in seconds, so items bought within one second tie; the instance id settles
  // their order and keeps the list the same from call to call.
  soci::rowset<soci::row> rows =
      (call.sql.prepare << "SELECT item_id, instance_id FROM inventory WHERE player_id = :p "
                           "ORDER BY created_at, instance_id",
       soci::use(playerId));
  for (const soci::row& row : rows) {
    items.push_back({{"itemId", row.get<std::string>(0)}, {"instanceId", row.get<std::string>(1)}});
  }
  return jsonReply({{"inventory", std::move(items)}});
}

ServerReply updatePlayerStatistics(Call& call) {
  const std::string& playerId = call.player();
  const json::value* statistics = call.fields.if_contains("statistics");
  if (!statistics || !statistics->is_array() || statistics->as_array().size() > kMostKeysAWrite) {
    throw invalidParams("The field statistics is missing.");
  }
  // Needs no `lockPlayer`: a statistic is replaced by the value sent, not computed from the old
  // one.
  WriteTransaction transaction = call.context.database.writing(call.sql);
  // Entries are checked and written in turn. If the third of five is malformed, the throw comes
  // before the commit, so the first two are not kept either. When a name occurs twice, the later
  // value stays.
  for (const json::value& update : statistics->as_array()) {
    // Null for an entry that is not an object; `name` and `value` are then null too, and the check
    // below refuses it.
    const json::object* entry = update.if_object();
    const json::value* name = entry ? entry->if_contains("statisticName") : nullptr;
    const json::value* value = entry ? entry->if_contains("value") : nullptr;
    if (!name || !name->is_string() || name->as_string().size() > kLongestKey || !value ||
        !value->is_int64()) {
      throw invalidParams("A statistic is malformed.");
    }
    const std::string statistic(name->as_string());
    const std::int64_t number = value->as_int64();
    call.sql << "INSERT INTO statistics (player_id, name, value) VALUES (:p, :n, :v) "
                "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
        soci::use(playerId), soci::use(statistic), soci::use(number);
  }
  transaction.commit();
  return jsonReply({});
}

/// Links an id to the caller's account. It never takes an id away from another account: that
/// account's restore is keyed by it.
ServerReply link(Call& call, PlayerIdKind kind, const std::string& field) {
  const std::string& playerId = call.player();
  const std::string id = call.text(field);
  if (id.empty()) throw invalidParams("The field " + field + " is empty.");
  // The lookup and the claim share one transaction, so the claim rests on the owner just read.
  WriteTransaction transaction = call.context.database.writing(call.sql);
  const std::string holder = PlayerIds::owner(call.sql, kind, id);
  // An id that the caller holds already passes, so a game may repeat the link without an error.
  if (!holder.empty() && holder != playerId) {
    throw Refusal(409, 2006, "IdLinkedElsewhere", "This id is linked to another account.");
  }
  PlayerIds::claim(call.sql, kind, id, playerId);
  transaction.commit();
  return jsonReply({});
}

ServerReply linkPlatform(Call& call) { return link(call, PlayerIdKind::Platform, "platformId"); }
ServerReply linkDevice(Call& call) { return link(call, PlayerIdKind::Device, "deviceId"); }

// Renews the ticket from a valid session, so a long sitting needs no new login when the four hours
// run out.
ServerReply getRoomTicket(Call& call) {
  return jsonReply({{"roomTicket", roomTicket(call, call.player())}});
}

using CallHandler = ServerReply (*)(Call&);

// The names are what the game sends and are matched exactly. Two Game Center calls lead to the
// platform handlers, which read the field `platformId`.
const std::map<std::string, CallHandler, std::less<>>& calls() {
  static const std::map<std::string, CallHandler, std::less<>> all{
      {"LoginDeviceID", loginDevice},
      {"LoginWithGameCenterAccount", loginPlatform},
      {"LoginWithEmailAddress", loginEmail},
      {"AddEmailLogin", addEmailLogin},
      {"SendRecoverEmail", sendRecoverEmail},
      {"GetPlayerData", getPlayerData},
      {"UpdatePlayerData", updatePlayerData},
      {"UpdateDisplayName", updateDisplayName},
      {"GetPlayerProfile", getPlayerProfile},
      {"AddVirtualCurrency", addVirtualCurrency},
      {"PurchaseItem", purchaseItem},
      {"GetUserInventory", getUserInventory},
      {"UpdatePlayerStatistics", updatePlayerStatistics},
      {"LinkGameCenterAccount", linkPlatform},
      {"LinkDeviceIDAccount", linkDevice},
      {"GetRoomTicket", getRoomTicket},
  };
  return all;
}

}  // namespace

ServerReply BackendApi::handle(const std::string& name, const ServerRequest& request) {
  // Group calls come first: a name that `GroupCalls` answers never reaches the table below.
  if (std::optional<ServerReply> reply = GroupCalls(context_).handle(name, request)) return *reply;
  const auto found = calls().find(name);
  if (found == calls().end()) throw Refusal(404, 2003, "NotFound", "No such call.");
  // Parsed only for a known name, and kept in a local because `Call` refers to it.
  const json::object fields = callFields(request);
  soci::session sql(context_.database.pool());
  // A missing or lapsed session is no error yet: it leaves `playerId` empty, so the logins still
  // work and `Call::player()` refuses the rest.
  Call call{context_, fields, sql,
            Sessions::player(sql, request.authorization).value_or(std::string())};
  return found->second(call);
}

}  // namespace skyrend
