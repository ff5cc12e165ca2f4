/*
 * Drives the JSON calls of the services as several independent clients and checks status codes,
 * error codes and what is stored afterwards. A client first logs in with a device, and the session
 * it then holds decides whose data, name, inventory and balance its later calls touch. The tests
 * follow that session through a restart, an email login from elsewhere, password recovery,
 * purchases and account links. Refused requests are followed by a read that shows the stored state
 * unchanged where that matters. Mails are read from the outbox table, since no call returns them.
 */
#include <soci/soci.h>

#include "server/storage/database.h"
#include "server/support/on_each_database.h"
#include "server/support/running_services.h"

namespace skyrend {
namespace {

namespace json = boost::json;

class BackendApi : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    // When the base skips the test, the pointer stays null and no server is started.
    if (!IsSkipped()) services_ = std::make_unique<RunningServices>(GetParam());
  }

  /// The rows of the outbox, in the order they were queued.
  std::vector<std::string> outbox() {
    // Opens a second connection to the running server's own database, so a mail is visible here
    // once the server has committed it.
    Database database(services_->folder() + "/services.db", services_->database(), 1);
    soci::session sql(database.pool());
    std::vector<std::string> mails;
    soci::rowset<soci::row> rows =
        (sql.prepare << "SELECT recipient, body FROM mail_outbox ORDER BY created_at");
    for (const soci::row& row : rows) {
      // Recipient and body are joined by a line break, so a check for the address plus "\n" at the
      // start matches the whole recipient and not just a prefix of it.
      mails.push_back(row.get<std::string>(0) + "\n" + row.get<std::string>(1));
    }
    return mails;
  }

  std::unique_ptr<RunningServices> services_;
};

TEST_P(BackendApi, ADeviceLoginCreatesTheAccountOnceAndItsSessionOutlivesARestart) {
  ServicesClient first = services_->client();
  const json::object created = first.loginDevice("device-A");
  EXPECT_TRUE(created.at("newlyCreated").as_bool());
  const std::string playerId(created.at("playerId").as_string());
  // The entity key carries the same id as the player, so either may be used to name the account.
  EXPECT_EQ(created.at("entityKey").at("id").as_string(), playerId);
  EXPECT_FALSE(created.at("roomTicket").as_string().empty());

  // A new client has no session of its own; only the device id can lead it back to the account.
  ServicesClient again = services_->client();
  const json::object back = again.loginDevice("device-A");
  EXPECT_FALSE(back.at("newlyCreated").as_bool());
  EXPECT_EQ(back.at("playerId").as_string(), playerId);

  // The ticket is taken before the restart and put into a client that never logs in, so the
  // profile call succeeds only if the session was kept outside the old server's memory.
  const std::string session = first.session();
  services_->restart();
  ServicesClient later = services_->client();
  later.setSession(session);
  const ServicesReply profile = later.call("GetPlayerProfile");
  ASSERT_EQ(profile.status, 200) << profile.body;
  EXPECT_EQ(profile.json().at("playerId").as_string(), playerId);

  // With createAccount false, an unknown device is reported instead of getting an account: 404
  // with code 1001.
  const ServicesReply unknown =
      later.call("LoginDeviceID", {{"deviceId", "device-B"}, {"createAccount", false}});
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.json().at("code").as_int64(), 1001);
}

TEST_P(BackendApi, UserDataAndTheDisplayNameBelongToTheSessionsPlayer) {
  ServicesClient ace = services_->client();
  ace.loginDevice("device-A");
  ServicesClient bee = services_->client();
  bee.loginDevice("device-B");

  ASSERT_EQ(ace.call("UpdatePlayerData", {{"data", {{"player_goldMedal_amount", "900"}}}}).status,
            200);
  // The second update names another key only. Both keys are read back below, which shows that an
  // update merges into the stored data and does not replace it.
  ASSERT_EQ(ace.call("UpdatePlayerData", {{"data", {{"profileCallsign", "Ace"}}}}).status, 200);
  const json::object data = ace.call("GetPlayerData").json().at("data").as_object();
  EXPECT_EQ(data.at("player_goldMedal_amount").as_string(), "900");
  EXPECT_EQ(data.at("profileCallsign").as_string(), "Ace");
  // The other player's data is still empty, so the writes went to the session's player alone.
  EXPECT_TRUE(bee.call("GetPlayerData").json().at("data").as_object().empty());

  EXPECT_EQ(ace.call("UpdateDisplayName", {{"displayName", "Red Baron"}}).status, 200);
  EXPECT_EQ(ace.call("GetPlayerProfile").json().at("displayName").as_string(), "Red Baron");
  // The first five hold characters that act as separators in the game's text formats, as in
  // "{a=1}~{b=2}"; the last holds none and is a single letter.
  for (const char* bad : {"Ace,1", "Ace=1", "Ace~1", "{Ace}", "Ace|1", "A"}) {
    EXPECT_EQ(ace.call("UpdateDisplayName", {{"displayName", bad}}).status, 400) << bad;
  }
  // The name set before the loop is still there, so none of the refused ones was stored.
  EXPECT_EQ(ace.call("GetPlayerProfile").json().at("displayName").as_string(), "Red Baron");

  // This client never logged in and sends no valid session, which gives 401 and not an empty data
  // set.
  ServicesClient stranger = services_->client();
  EXPECT_EQ(stranger.call("GetPlayerData").status, 401);
}

TEST_P(BackendApi, AnEmailLoginSignsInOnAnotherDeviceAndRecoveryKeepsTheOldPassword) {
  ServicesClient first = services_->client();
  const std::string playerId(first.loginDevice("device-A").at("playerId").as_string());
  // Five letters are too few for a password. The address is valid here, so code 1008 speaks of the
  // password; the next call swaps the roles and gets 1005.
  EXPECT_EQ(first.call("AddEmailLogin", {{"email", "Ace@Sky.org"}, {"password", "short"}})
                .json()
                .at("code")
                .as_int64(),
            1008);
  EXPECT_EQ(first.call("AddEmailLogin", {{"email", "not-an-address"}, {"password", "secret1"}})
                .json()
                .at("code")
                .as_int64(),
            1005);
  // Neither refused attempt left anything behind, or this one would meet the answer for an account
  // that already has an email login, 1011, as the next call does.
  ASSERT_EQ(first
                .call("AddEmailLogin",
                      {{"email", "Ace@Sky.org"}, {"password", "secret1"}, {"username", "Ace"}})
                .status,
            200);
  EXPECT_EQ(first.call("AddEmailLogin", {{"email", "other@sky.org"}, {"password", "secret1"}})
                .json()
                .at("code")
                .as_int64(),
            1011);
  ServicesClient bee = services_->client();
  bee.loginDevice("device-B");
  EXPECT_EQ(bee.call("AddEmailLogin", {{"email", "ace@sky.org"}, {"password", "secret2"}})
                .json()
                .at("code")
                .as_int64(),
            1006);
  // The user name is the account's as much as its address is.
  for (const auto& [name, code] : {std::pair{"ace", 1009}, {"", 1007}, {"a|ce", 1007}}) {
    EXPECT_EQ(bee.call("AddEmailLogin",
                       {{"email", "ace@elsewhere.org"}, {"password", "secret2"}, {"username", name}})
                  .json()
                  .at("code")
                  .as_int64(),
              code)
        << name;
  }

  ServicesClient elsewhere = services_->client();
  const ServicesReply wrong =
      elsewhere.call("LoginWithEmailAddress", {{"email", "ace@sky.org"}, {"password", "secret2"}});
  // A wrong password answers 401 with code 1142, and the same client may try again at once.
  EXPECT_EQ(wrong.status, 401);
  EXPECT_EQ(wrong.json().at("code").as_int64(), 1142);
  const ServicesReply right =
      elsewhere.call("LoginWithEmailAddress", {{"email", "ACE@sky.org"}, {"password", "secret1"}});
  ASSERT_EQ(right.status, 200);
  // This client has no device login, so the id can only have come through the email address.
  EXPECT_EQ(right.json().at("playerId").as_string(), playerId);

  ASSERT_EQ(elsewhere.call("SendRecoverEmail", {{"email", "ace@sky.org"}}).status, 200);
  // An address without an account is told so by 404 here, and the single mail counted below shows
  // that nothing was queued for it.
  EXPECT_EQ(elsewhere.call("SendRecoverEmail", {{"email", "nobody@sky.org"}}).status, 404);
  const std::vector<std::string> mails = outbox();
  ASSERT_EQ(mails.size(), 1u);
  const std::string marker = "temporary password: ";
  const std::size_t at = mails[0].find(marker);
  // Must hold before the next line: find() gives npos on a miss, and npos plus the marker's 20
  // characters would wrap round to 19 and cut out unrelated text.
  ASSERT_NE(at, std::string::npos);
  const std::string temporary = mails[0].substr(at + marker.size(), 10);
  EXPECT_TRUE(mails[0].starts_with("ace@sky.org\n"));

  // Whoever asked for the mail cannot lock the owner out: the old password still works.
  EXPECT_EQ(
      elsewhere.call("LoginWithEmailAddress", {{"email", "ace@sky.org"}, {"password", "secret1"}})
          .status,
      200);
  // Using the temporary password is what replaces the old one, so the check before this must come
  // first and the refusal after it last.
  EXPECT_EQ(
      elsewhere.call("LoginWithEmailAddress", {{"email", "ace@sky.org"}, {"password", temporary}})
          .status,
      200);
  EXPECT_EQ(
      elsewhere.call("LoginWithEmailAddress", {{"email", "ace@sky.org"}, {"password", "secret1"}})
          .status,
      401);
}

TEST_P(BackendApi, APurchaseDebitsTheBalanceAndRecordsTheItemTogether) {
  ServicesClient ace = services_->client();
  ace.loginDevice("device-A");
  // The account starts without gold, so the 1500 granted here is the whole balance that the
  // figures below start from.
  ASSERT_EQ(ace.call("AddVirtualCurrency", {{"currency", "G"}, {"amount", 1500}}).status, 200);

  const ServicesReply bought =
      ace.call("PurchaseItem", {{"itemId", "US_P40"}, {"currency", "G"}, {"price", 1000}});
  ASSERT_EQ(bought.status, 200) << bought.body;
  // 1500 less the price of 1000 leaves 500, which is too little for the 2000 asked next.
  EXPECT_EQ(bought.json().at("balance").as_int64(), 500);
  const ServicesReply tooDear =
      ace.call("PurchaseItem", {{"itemId", "US_P39"}, {"currency", "G"}, {"price", 2000}});
  EXPECT_EQ(tooDear.status, 400);
  EXPECT_EQ(tooDear.json().at("error").as_string(), "InsufficientFunds");
  EXPECT_EQ(ace.call("PurchaseItem", {{"itemId", "X"}, {"currency", "GOLD"}, {"price", 1}}).status,
            400);

  const json::array items = ace.call("GetUserInventory").json().at("inventory").as_array();
  // Of the three purchases tried, only the paid one is in the inventory.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].at("itemId").as_string(), "US_P40");
  // The currency G and the data key player_goldMedal_amount are one balance: a purchase changes
  // both, and the data call gives it as text.
  EXPECT_EQ(ace.call("GetPlayerData").json().at("data").at("player_goldMedal_amount").as_string(),
            "500");
}

// A client that names its own prices, items that are not sold, or balances below 0 is refused,
// and nothing it sent is kept.
TEST_P(BackendApi, TheListPricesPurchasesWhateverTheClientSays) {
  ServicesClient liar = services_->client();
  liar.loginDevice("device-L");
  // 6000 covers the list price of 5000, so the refusals below cannot be put down to a lack of
  // funds.
  ASSERT_EQ(liar.call("AddVirtualCurrency", {{"currency", "G"}, {"amount", 6000}}).status, 200);
  // Wraps key and value pairs as the "data" object that UpdatePlayerData expects; later pairs with
  // the same key would overwrite earlier ones.
  const auto data = [](std::initializer_list<std::pair<const char*, const char*>> pairs) {
    json::object written;
    for (const auto& [key, value] : pairs) written[key] = value;
    return json::object{{"data", written}};
  };
  const struct {
    const char* call;
    json::object fields;
    const char* error;
  } kLies[] = {
      {"PurchaseItem", {{"itemId", "US_P51D"}, {"currency", "G"}, {"price", 1}}, "WrongPrice"},
      {"PurchaseItem", {{"itemId", "US_P51D"}, {"currency", "XP"}, {"price", 0}}, "ItemNotFound"},
      {"PurchaseItem", {{"itemId", "GOLDEN_P51"}, {"currency", "G"}, {"price", 1}}, "ItemNotFound"},
      {"PurchaseItem",
       {{"itemId", "US_P40_Repair"}, {"currency", "XP"}, {"price", 0}},
       "WrongPrice"},
      {"PurchaseItem", {{"itemId", "US_P40"}, {"currency", "G"}, {"price", -5}}, "WrongPrice"},
      {"UpdatePlayerData", data({{"player_goldMedal_amount", "-100"}}), "InvalidParams"},
      {"UpdatePlayerData", data({{"player_silverMedal_amount", "1e9"}}), "InvalidParams"},
      {"UpdatePlayerData", data({{"US_P40_Engine", "0"}}), "ItemNotFound"},
      {"UpdatePlayerData", data({{"US_P40_purchased", "1"}, {"US_P40_Engine", "3"}}),
       "ItemNotFound"},
  };
  for (const auto& [call, fields, error] : kLies) {
    const ServicesReply reply = liar.call(call, fields);
    EXPECT_EQ(reply.status, 400) << call << " " << json::serialize(fields);
    // The error name is looked up only after the expected status, since another reply may have no
    // such member and at() would throw, ending the loop early.
    if (reply.status == 400) {
      EXPECT_EQ(reply.json().at("error").as_string(), error) << reply.body;
    }
  }
  const json::object kept = liar.call("GetPlayerData").json().at("data").as_object();
  // The balance is still the full 6000, so no refused purchase took money before it failed.
  EXPECT_EQ(kept.at("player_goldMedal_amount").as_string(), "6000");
  EXPECT_FALSE(kept.contains("US_P40_Engine"));
  EXPECT_FALSE(kept.contains("US_P40_purchased"));
  EXPECT_TRUE(liar.call("GetUserInventory").json().at("inventory").as_array().empty());

  // The honest purchase at the list's price, and an upgrade of the vehicle once it is owned.
  EXPECT_EQ(liar.call("PurchaseItem", {{"itemId", "US_P51D"}, {"currency", "G"}, {"price", 5000}})
                .json()
                .at("balance")
                .as_int64(),
            1000);
  // The same two vehicle keys were refused in the table, where Engine was "3" and no balance came
  // with them. Here the gold goes from 1000 to 0 in the same update, which is the price of US_P40
  // in the purchase test, and Engine is "1".
  EXPECT_EQ(liar.call("UpdatePlayerData", data({{"US_P40_purchased", "1"},
                                                {"player_goldMedal_amount", "0"},
                                                {"US_P40_Engine", "1"}}))
                .status,
            200);
}

TEST_P(BackendApi, ALinkNeverTakesAnIdFromAnotherAccount) {
  ServicesClient ace = services_->client();
  ace.loginDevice("device-A");
  ServicesClient bee = services_->client();
  bee.loginDevice("device-B");
  // The login above made device-B the key to the other account, so linking it here would take it
  // away; 409 reports the conflict.
  EXPECT_EQ(ace.call("LinkDeviceIDAccount", {{"deviceId", "device-B"}}).status, 409);
  EXPECT_EQ(ace.call("LinkGameCenterAccount", {{"platformId", "platform-A"}}).status, 200);
  // The game's own request forces the link; it moves nothing all the same.
  EXPECT_EQ(
      bee.call("LinkGameCenterAccount", {{"platformId", "platform-A"}, {"forceLink", true}}).status,
      409);
  const ServicesReply login = bee.call("LoginWithGameCenterAccount",
                                       {{"platformId", "platform-A"}, {"createAccount", true}});
  ASSERT_EQ(login.status, 200);
  // Although createAccount is true, no account is made, so the id still leads to the one it was
  // linked to.
  EXPECT_FALSE(login.json().at("newlyCreated").as_bool());
}

ON_EACH_DATABASE(BackendApi);

}  // namespace
}  // namespace skyrend
