/*
 * Answers the account calls, each named by a path that a table maps to a handler. `handle()` finds
 * the handler, parses the query and passes on a `Visit` with the context, the fields and one
 * pooled session. Sign-in stores the digest of a random token and hands out the token itself;
 * saving, loading and changing the password find the account through that digest. Replies are
 * plain text with status 200, and outside sign-up an empty body says that nothing was found or
 * accepted. Malformed input and sign-up conflicts are thrown instead.
 */
#include "server/services/account_service.h"

#include <soci/soci.h>

#include <map>

#include "server/services/form_fields.h"
#include "server/services/mail_outbox.h"
#include "server/services/refusal.h"
#include "server/services/secrets.h"
#include "server/services/sessions.h"
#include "server/services/text_rules.h"

namespace skyrend {
namespace {

// Counted in bytes and checked at sign-up; sign-in reads the password through `shortText`, whose
// limit is `kLongestField`.
constexpr std::size_t kLongestPassword = 128;
// In bytes and inclusive: 256 pass, 257 are refused. The three data strings of `saveData` are read
// without this limit.
constexpr std::size_t kLongestField = 256;
constexpr std::int64_t kRenewalStep = 60;  // seconds between writes of a token's last use

// Holds references to locals of `AccountService::handle`, so it must not outlive that call.
struct Visit {
  ServiceContext& context;
  const FormFields& fields;
  soci::session& sql;

  bool postgres() const { return context.database.onPostgres(); }
  std::string shortText(const std::string& key) const {
    std::string value = fields.text(key);
    if (value.size() > kLongestField) throw invalidParams("The field " + key + " is too long.");
    return value;
  }
};

// The status is 200 whatever the body, so a client tells success from a no by the text alone.
ServerReply text(std::string body) { return {200, "text/plain; charset=utf-8", std::move(body)}; }

std::string lowerCase(std::string value) {
  // `std::tolower` is undefined for negative values, which the bytes of non-ASCII text can be as
  // `char`; hence the cast.
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return value;
}

// Handlers read the address through here, so "Ann" at sign-up and "ann" at sign-in lead to the
// same row: what is stored is lower case already.
std::string email(const Visit& visit) { return lowerCase(visit.shortText("email")); }

bool accountExists(soci::session& sql, const std::string& address) {
  int count = 0;
  sql << "SELECT COUNT(*) FROM accounts WHERE email = :e", soci::use(address), soci::into(count);
  return count > 0;
}

/// The account whose access token this is; empty when it names none, or one unused for 30 days.
std::string tokenAccount(Visit& visit) {
  const std::string token = visit.shortText("access_token");
  if (token.empty()) return {};
  // The table holds digests only, so the token has to be hashed before it can be looked up.
  const std::string hash = digestHex(token);
  std::string address;
  std::int64_t lastUsed = 0;
  visit.sql << "SELECT email, last_used FROM account_tokens WHERE token_hash = :h", soci::use(hash),
      soci::into(address), soci::into(lastUsed);
  if (!visit.sql.got_data()) return {};
  const std::int64_t now = unixNow();
  // The lifetime counts from the last use, not from sign-in: a token in regular use does not run
  // out.
  if (now - lastUsed > Sessions::kLifetime) return {};
  // Spares a write on every call. With a last use at second 1000, a call at 1060 writes nothing
  // and one at 1061 does. The stored time can lag by up to 60 seconds, so a token may lapse that
  // much early.
  if (now - lastUsed > kRenewalStep) {
    visit.sql << "UPDATE account_tokens SET last_used = :t WHERE token_hash = :h", soci::use(now),
        soci::use(hash);
  }
  return address;
}

ServerReply findCallsign(Visit& visit) {
  const std::string callsign = visit.shortText("callsign");
  const std::string key = lowerCase(callsign);
  int count = 0;
  visit.sql << "SELECT COUNT(*) FROM accounts WHERE LOWER(callsign) = :c", soci::use(key),
      soci::into(count);
  // Echoes the callsign as the caller spelled it, not as stored, though the match ignores case. An
  // empty callsign gets an empty reply even where rows hold one.
  return text(count > 0 && !callsign.empty() ? callsign : std::string());
}

// Replies with the lower-cased address when it has an account, and with nothing when it is free.
ServerReply emailCheck(Visit& visit) {
  const std::string address = email(visit);
  return text(accountExists(visit.sql, address) ? address : std::string());
}

ServerReply signUp(Visit& visit) {
  const std::string address = email(visit);
  const std::string password = visit.fields.required("password");
  if (!TextRules::plausibleEmail(address) || password.empty() ||
      password.size() > kLongestPassword) {
    throw Refusal(400, 1005, "InvalidEmailAddress", "The e-mail or the password is malformed.");
  }
  // Hashed before the transaction opens, so that no other writer waits for the hashing.
  const std::string hash = hashPassword(password);
  const std::int64_t now = unixNow();
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  if (accountExists(visit.sql, address)) {
    throw Refusal(409, 1006, "EmailAddressNotAvailable", "This e-mail has an account already.");
  }
  visit.sql << "INSERT INTO accounts (email, password_hash, created_at) VALUES (:e, :h, :t)",
      soci::use(address), soci::use(hash), soci::use(now);
  transaction.commit();
  return text(address);
}

ServerReply signIn(Visit& visit) {
  const std::string address = email(visit);
  const std::string password = visit.shortText("password");
  std::string hash;
  std::string temporary;
  // The column is NULL unless a reset is pending, and SOCI throws on a NULL fetched without an
  // indicator.
  soci::indicator temporaryKnown = soci::i_null;
  visit.sql << "SELECT password_hash, temporary_hash FROM accounts WHERE email = :e",
      soci::use(address), soci::into(hash), soci::into(temporary, temporaryKnown);
  // An unknown address and a wrong password get the same empty reply.
  if (!visit.sql.got_data()) return text({});
  const bool byPassword = passwordMatches(hash, password);
  // Tried only after the lasting password failed, so signing in with the old password leaves a
  // pending reset as it was.
  const bool byTemporary =
      !byPassword && temporaryKnown == soci::i_ok && passwordMatches(temporary, password);
  if (!byPassword && !byTemporary) return text({});
  const std::string token = randomToken();
  const std::string tokenHash = digestHex(token);
  const std::int64_t now = unixNow();
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  // First use makes the temporary password the lasting one; from this commit on the old password
  // no longer works.
  if (byTemporary) {
    visit.sql << "UPDATE accounts SET password_hash = temporary_hash, temporary_hash = NULL "
                 "WHERE email = :e",
        soci::use(address);
  }
  // Each sign-in adds a row, so tokens from earlier sign-ins of the account stay valid.
  visit.sql << "INSERT INTO account_tokens (token_hash, email, last_used) VALUES (:h, :e, :t)",
      soci::use(tokenHash), soci::use(address), soci::use(now);
  transaction.commit();
  return text(token);
}

ServerReply saveData(Visit& visit) {
  const std::string address = tokenAccount(visit);
  if (address.empty()) return text({});
  const std::string token = visit.fields.text("access_token");
  const std::string strings = visit.fields.text("data_string");
  const std::string floats = visit.fields.text("data_float");
  const std::string integers = visit.fields.text("data_int");
  // The order token, strings, floats, integers, secret is part of the protocol: the client must
  // join the same texts in the same order, or its saves are refused.
  const std::string expected =
      digestHex(token + strings + floats + integers + visit.context.settings.accountSecret);
  if (!sameSecret(expected, lowerCase(visit.fields.text("check")))) {
    return text("Save refused: the data did not arrive intact.");
  }
  const std::string callsign = visit.shortText("callsign");
  const std::string gold = visit.shortText("gold");
  const std::string xp = visit.shortText("xp");
  const std::string limit = visit.shortText("limit");
  const std::string version = visit.shortText("version");
  const std::string device = visit.shortText("device");
  const std::string deviceId = visit.shortText("deviceid");
  // One statement replaces everything saved, so a load never sees half of a save. The lengths were
  // checked above, so a field that is too long changes nothing.
  visit.sql << "UPDATE accounts SET callsign = :c, gold = :g, xp = :x, conversion_limit = :l, "
               "version = :v, device = :d, device_id = :di, data_string = :ds, "
               "data_float = :df, data_int = :dn WHERE email = :e",
      soci::use(callsign), soci::use(gold), soci::use(xp), soci::use(limit), soci::use(version),
      soci::use(device), soci::use(deviceId), soci::use(strings), soci::use(floats),
      soci::use(integers), soci::use(address);
  return text(token);
}

ServerReply loadData(Visit& visit) {
  const std::string address = tokenAccount(visit);
  if (address.empty()) return text({});
  std::string strings, floats, integers;
  // Sign-up fills none of the data columns. `data_string` alone decides whether there is a save;
  // the other two indicators only keep SOCI from throwing on NULL.
  soci::indicator saved = soci::i_null;
  soci::indicator floatsKnown = soci::i_null;
  soci::indicator integersKnown = soci::i_null;
  visit.sql << "SELECT data_string, data_float, data_int FROM accounts WHERE email = :e",
      soci::use(address), soci::into(strings, saved), soci::into(floats, floatsKnown),
      soci::into(integers, integersKnown);
  if (saved != soci::i_ok) return text({});
  // Integers come first and strings last, the reverse of the order under `check`. With integers 1,
  // floats 2 and strings "a~b" the body is "1~2~a~b", which still reads correctly when split at
  // the first two "~".
  return text(integers + "~" + floats + "~" + strings);
}

ServerReply forgotPassword(Visit& visit) {
  const std::string address = email(visit);
  const std::string temporary = randomPassword();
  // The game sends the SHA-256 of what is typed, so that is what the temporary password's hash
  // must match.
  const std::string hash = hashPassword(digestHex(temporary));
  WriteTransaction transaction = visit.context.database.writing(visit.sql);
  // Returns before the commit, with no hash stored and no mail queued.
  if (!accountExists(visit.sql, address)) return text({});
  // Until the temporary password is used, the old one keeps working.
  visit.sql << "UPDATE accounts SET temporary_hash = :h WHERE email = :e", soci::use(hash),
      soci::use(address);
  // Queued on the same session and in the same transaction as the hash, so the mail and the
  // password it names are committed together.
  visit.context.mail.queue(visit.sql, address, "Your Skyrend password",
                           "Somebody asked to reset the password of your Skyrend account.\n"
                           "Your temporary password: " +
                               temporary +
                               "\nSign in with it to make it your password. If you did not ask, "
                               "ignore this mail: your password stays as it is.");
  transaction.commit();
  // Called after the commit, so no mail leaves for a temporary password that was not stored.
  visit.context.mail.deliver();
  return text(address);
}

ServerReply changePassword(Visit& visit) {
  const std::string address = tokenAccount(visit);
  if (address.empty()) return text({});
  const std::string current = visit.shortText("current_password");
  const std::string next = visit.shortText("new_password");
  if (next.empty()) return text({});
  std::string hash;
  visit.sql << "SELECT password_hash FROM accounts WHERE email = :e", soci::use(address),
      soci::into(hash);
  // The token alone is not enough: the current password must match too, and a pending temporary
  // one does not count as that.
  if (!passwordMatches(hash, current)) return text({});
  const std::string nextHash = hashPassword(next);
  // Also drops a pending reset, so a temporary password mailed earlier stops working.
  visit.sql << "UPDATE accounts SET password_hash = :h, temporary_hash = NULL WHERE email = :e",
      soci::use(nextHash), soci::use(address);
  return text(visit.fields.text("access_token"));
}

using PathHandler = ServerReply (*)(Visit&);

const std::map<std::string, PathHandler, std::less<>>& paths() {
  static const std::map<std::string, PathHandler, std::less<>> all{
      {"AccountFindCallsign.php", findCallsign},
      {"AccountEmailCheck.php", emailCheck},
      {"AccountSignUp.php", signUp},
      {"AccountSignIn.php", signIn},
      {"AccountSaveData.php", saveData},
      {"AccountLoadData.php", loadData},
      {"AccountForgotPassword.php", forgotPassword},
      {"AccountChangePassword.php", changePassword},
  };
  return all;
}

}  // namespace

ServerReply AccountService::handle(const std::string& path, const ServerRequest& request) {
  const auto found = paths().find(path);
  if (found == paths().end()) throw Refusal(404, 2003, "NotFound", "No such path.");
  if (request.method != "GET") throw Refusal(405, 1000, "InvalidParams", "The service takes GET.");
  const FormFields fields = FormFields::parse(request.query);
  // Taken from the pool only once path and method have passed, and given back when the function
  // returns.
  soci::session sql(context_.database.pool());
  Visit visit{context_, fields, sql};
  return found->second(visit);
}

}  // namespace skyrend
