/*
 * Runs the account pages of a real services process against a database and checks their plain-text
 * replies. Each test gets a fresh server and client in SetUp; sign-up creates the account, sign-in
 * yields a token, and that token then keys the save, load and password change requests. Passwords
 * travel as digests, and a save also carries a digest over its contents. The one value no page
 * returns, the mailed temporary password, is read straight from the server's database.
 */
#include <soci/soci.h>

#include "server/services/secrets.h"
#include "server/storage/database.h"
#include "server/support/on_each_database.h"
#include "server/support/running_services.h"

namespace skyrend {
namespace {

class AccountService : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    // A skip raised in the base SetUp does not return from this method, so it has to be asked for
    // before a server is started.
    if (IsSkipped()) return;
    services_ = std::make_unique<RunningServices>(GetParam());
    client_ = std::make_unique<ServicesClient>(services_->client());
  }

  /// What the game sends for a typed password.
  static std::string typed(const std::string& password) { return digestHex(password); }

  // The reply body is the access token itself, or empty when the address and password do not
  // match.
  std::string signIn(const std::string& email, const std::string& password) {
    return client_
        ->get("/account/AccountSignIn.php?email=" + queryValue(email) +
              "&password=" + typed(password))
        .body;
  }

  // The secret is a parameter so that a test can send a save whose check value is wrong while
  // everything else in it is right.
  ServicesReply save(const std::string& token, const std::string& integers,
                     const std::string& secret = RunningServices::kAccountSecret) {
    const std::string strings = "{profileCallsign=Ace}";
    const std::string floats = "{profileMaxG=6.5}";
    // The digest takes the values as they are before queryValue() encodes them, joined without
    // separators, so their order here must stay: token, strings, floats, integers, secret.
    const std::string check = digestHex(token + strings + floats + integers + secret);
    return client_->get("/account/AccountSaveData.php?access_token=" + token +
                        "&callsign=Ace&gold=5&xp=6&limit=7&version=1&device=PC&deviceid=d1"
                        "&data_string=" +
                        queryValue(strings) + "&data_float=" + queryValue(floats) +
                        "&data_int=" + queryValue(integers) + "&check=" + check);
  }

  // Fetches a single row without any ordering, so it suits a test in which exactly one mail has
  // been queued.
  std::string mailedPassword() {
    Database database(services_->folder() + "/services.db", services_->database(), 1);
    soci::session sql(database.pool());
    std::string body;
    sql << "SELECT body FROM mail_outbox", soci::into(body);
    const std::string marker = "temporary password: ";
    return body.substr(body.find(marker) + marker.size(), 10);
  }

  std::unique_ptr<RunningServices> services_;
  // Declared after the server, so it is destroyed before it.
  std::unique_ptr<ServicesClient> client_;
};

TEST_P(AccountService, ASignedUpAccountSavesAndLoadsTheSettingsStore) {
  const std::string signUp = "/account/AccountSignUp.php?email=" + queryValue("Ace@Sky.org") +
                             "&password=" + typed("secret1");
  EXPECT_EQ(client_->get("/account/AccountEmailCheck.php?email=ace%40sky.org").body, "");
  EXPECT_EQ(client_->get(signUp).body, "ace@sky.org");
  EXPECT_EQ(client_->get(signUp).status, 409);
  EXPECT_EQ(client_->get("/account/AccountEmailCheck.php?email=ACE%40sky.org").body, "ace@sky.org");

  EXPECT_EQ(signIn("ace@sky.org", "wrong"), "");
  const std::string token = signIn("ace@sky.org", "secret1");
  ASSERT_EQ(token.size(), 64u);
  EXPECT_EQ(client_->get("/account/AccountLoadData.php?access_token=" + token).body, "");

  // The body tells the outcomes apart: the token again for a stored save, another text for a wrong
  // check value, nothing for an unknown token.
  EXPECT_EQ(save(token, "{a=1}").body, token);
  EXPECT_EQ(client_->get("/account/AccountLoadData.php?access_token=" + token).body,
            "{a=1}~{profileMaxG=6.5}~{profileCallsign=Ace}");
  EXPECT_EQ(client_->get("/account/AccountFindCallsign.php?callsign=ace").body, "ace");

  // A save whose check value does not match is refused with a text, and changes nothing.
  const ServicesReply altered = save(token, "{a=999}", "another-salt!");
  EXPECT_EQ(altered.status, 200);
  EXPECT_NE(altered.body, token);
  EXPECT_FALSE(altered.body.empty());
  // This token has the right length and its check value is computed correctly, so the refusal can
  // only come from the token being unknown.
  EXPECT_EQ(save(std::string(64, 'f'), "{a=2}").body, "");
  EXPECT_EQ(client_->get("/account/AccountLoadData.php?access_token=" + token).body,
            "{a=1}~{profileMaxG=6.5}~{profileCallsign=Ace}");
}

TEST_P(AccountService, AForgottenPasswordMailsATemporaryOneAndTheOldHoldsUntilItIsUsed) {
  ASSERT_EQ(
      client_->get("/account/AccountSignUp.php?email=ace%40sky.org&password=" + typed("secret1"))
          .status,
      200);
  EXPECT_EQ(client_->get("/account/AccountForgotPassword.php?email=nobody%40sky.org").body, "");
  EXPECT_EQ(client_->get("/account/AccountForgotPassword.php?email=Ace%40Sky.org").body,
            "ace@sky.org");
  const std::string temporary = mailedPassword();

  // The order matters: the old password is tried first because the sign-in with the temporary one
  // is what ends it.
  EXPECT_FALSE(signIn("ace@sky.org", "secret1").empty());
  EXPECT_FALSE(signIn("ace@sky.org", temporary).empty());
  EXPECT_EQ(signIn("ace@sky.org", "secret1"), "");

  // The temporary password is not spent by its first use, and it gives a token for the change
  // below.
  const std::string token = signIn("ace@sky.org", temporary);
  EXPECT_EQ(client_
                ->get("/account/AccountChangePassword.php?access_token=" + token +
                      "&current_password=" + typed("wrong") + "&new_password=" + typed("new1"))
                .body,
            "");
  // The failed attempt above left the token valid. The temporary password now counts as the
  // current one, and success is told by returning the token.
  EXPECT_EQ(client_
                ->get("/account/AccountChangePassword.php?access_token=" + token +
                      "&current_password=" + typed(temporary) + "&new_password=" + typed("new1"))
                .body,
            token);
  EXPECT_FALSE(signIn("ace@sky.org", "new1").empty());
}

// A TEST_P suite runs only when it is instantiated; the parameter supplied here is what GetParam()
// passes on to RunningServices.
ON_EACH_DATABASE(AccountService);

}  // namespace
}  // namespace skyrend
