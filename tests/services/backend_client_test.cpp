/*
 * Drives the backend client first against a scripted HttpListener and then, in the last two tests,
 * against a ServicesServer, one of which is killed and restarted under load. A test starts a call,
 * pumps frames through waitFor until a handler has filled a local variable, and then checks that
 * variable along with what the server received. The handlers capture those locals by reference, so
 * the locals have to outlive the calls.
 */
#include <nlohmann/json.hpp>

#include "services/backend/backend.h"
#include "services/http/http.h"
#include "support/http_listener.h"
#include "support/services_server.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Json = nlohmann::json;
using Answer = HttpListener::Answer;

// Tests the condition before running a frame, so one that already holds costs none. The five
// seconds are wall time on a steady clock; on timeout it returns false and leaves the failure to
// the caller's ASSERT.
bool waitFor(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Scene::runFrame();
  }
  return true;
}

const std::string kLoginReply = Json{
    {"sessionTicket", "S-1"},
    {"playerId", "P-7"},
    {"entityKey", {{"id", "E-7"}, {"type", "title_player_account"}}},
    {"newlyCreated", true},
    {"roomTicket", "R-7"}}.dump();

/// A backend that signs anyone in and keeps one record.
Answer backend(const HttpListener::Request& request) {
  // Matches by prefix, so any login method gets the same reply.
  if (request.target.starts_with("/backend/Login")) return {.body = kLoginReply};
  if (request.target == "/backend/GetPlayerData") {
    return {.body = Json{{"data", {{"player_goldMedal_amount", "40"}}}}.dump()};
  }
  // Any call the script does not know fails visibly and cannot pass for a success.
  return {.status = 404, .body = "{}"};
}

// Collects whichever handler runs. Waiting on ended() rather than on login lets an unexpected
// error stop the wait at once; the test then asserts which of the two was set.
struct Outcome {
  std::optional<LoginResult> login;
  std::optional<BackendError> error;
  bool ended() const { return login || error; }
};

// The handlers keep a reference to outcome, so it must live until the login has ended.
void loginWithDevice(BackendClient& client, Outcome& outcome) {
  client.loginWithDevice(
      {.deviceId = "d3v1ce", .deviceModel = "PC", .operatingSystem = "Linux"},
      [&](const LoginResult& got) { outcome.login = got; },
      [&](const BackendError& got) { outcome.error = got; });
}

TEST(BackendClient, ALoginOpensTheSessionThatLaterCallsCarry) {
  HttpListener server(backend);
  // The added slash must not show up in the request paths: the first target below is expected as
  // "/backend/LoginDeviceID", with a single slash.
  auto client = Backend::connectTo(server.address() + "/");
  Outcome outcome;
  loginWithDevice(*client, outcome);
  ASSERT_TRUE(waitFor([&] { return outcome.ended(); }));
  ASSERT_TRUE(outcome.login);
  EXPECT_EQ(outcome.login->playerId, "P-7");
  EXPECT_EQ(outcome.login->entityKey.id, "E-7");
  EXPECT_TRUE(outcome.login->newlyCreated);
  EXPECT_TRUE(client->signedIn());
  EXPECT_EQ(client->roomTicket(), "R-7");

  std::optional<BackendClient::UserData> data;
  client->getUserData([&](const auto& got) { data = got; }, nullptr);
  ASSERT_TRUE(waitFor([&] { return data.has_value(); }));
  EXPECT_EQ(data->at("player_goldMedal_amount"), "40");

  // Requests are compared in order of arrival. The login has no session to carry yet; the read
  // after it bears the sessionTicket of the login reply, "S-1".
  const auto sent = server.received();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].target, "/backend/LoginDeviceID");
  const Json fields = Json::parse(sent[0].body);
  EXPECT_EQ(fields["deviceId"], "d3v1ce");
  EXPECT_EQ(fields["createAccount"], true);
  EXPECT_FALSE(sent[0].headers.contains("authorization"));
  EXPECT_EQ(sent[1].headers.at("authorization"), "Bearer S-1");

  // Signed in already: the device login is not sent again, and no handler runs.
  Outcome again;
  loginWithDevice(*client, again);
  // Gives a wrongly repeated login time to reach the server or a handler before both are checked.
  Scene::runFor(0.5f);
  EXPECT_FALSE(again.ended());
  EXPECT_EQ(server.received().size(), 2u);

  client->signOut();
  EXPECT_FALSE(client->signedIn());
  EXPECT_TRUE(client->roomTicket().empty());
  // The token is held by Http and not by the client, so signing out has to clear it there as well.
  EXPECT_TRUE(Http::sessionToken().empty());
}

TEST(BackendClient, RefusalsAndBadRepliesFailAndSignNobodyIn) {
  struct Case {
    Answer answer;
    int code;
    const char* name;
  };
  // The first row's code and name come from the error body itself. A failing status with an
  // unreadable body falls back to code 0 and "ServiceError". The last three rows set no failing
  // status, yet are refused as "MalformedReply": one is not JSON, one lacks the session ticket and
  // one has an empty ticket.
  const Case cases[] = {
      {{.status = 401,
        .body = R"({"code":1142,"error":"InvalidEmailOrPassword","errorMessage":"Wrong"})"},
       1142,
       "InvalidEmailOrPassword"},
      {{.status = 500, .body = "<html>oops</html>"}, 0, "ServiceError"},
      {{.body = "not json"}, 0, "MalformedReply"},
      {{.body = R"({"playerId":"P","entityKey":{"id":"E"}})"}, 0, "MalformedReply"},
      {{.body = R"({"sessionTicket":"","playerId":"P","entityKey":{"id":"E"}})"},
       0,
       "MalformedReply"},
  };
  for (const Case& row : cases) {
    HttpListener server([&](const auto&) { return row.answer; });
    // Stands before the login so that each line logged by the attempt is captured.
    const LogCapture log;
    auto client = Backend::connectTo(server.address());
    Outcome outcome;
    client->loginWithEmail(
        "pilot@example.org", "hunter2-secret", [&](const auto& got) { outcome.login = got; },
        [&](const auto& got) { outcome.error = got; });
    ASSERT_TRUE(waitFor([&] { return outcome.ended(); })) << row.answer.body;
    ASSERT_TRUE(outcome.error) << row.answer.body;
    EXPECT_EQ(outcome.error->code, row.code);
    EXPECT_EQ(outcome.error->name, row.name);
    EXPECT_FALSE(client->signedIn());
    EXPECT_TRUE(log.has(row.name));
    // Looks for just the first part of the password, so a shortened copy in the log would be found
    // too.
    EXPECT_FALSE(log.has("hunter2"));
  }
}

TEST(BackendClient, AnUnreachableServiceFailsOnce) {
  auto client = Backend::connectTo("http://127.0.0.1:1");
  int failures = 0;
  client->getUserData(nullptr, [&](const BackendError& error) {
    ++failures;
    EXPECT_EQ(error.name, "ServiceUnavailable");
  });
  ASSERT_TRUE(waitFor([&] { return failures > 0; }));
  // Runs on after the first failure, because a second report would only show up in later frames.
  Scene::runFor(0.5f);
  EXPECT_EQ(failures, 1);
}

TEST(BackendClient, WithoutAnAddressTheGameStaysSignedOut) {
  auto client = Backend::connectTo("");
  std::optional<BackendError> error;
  // No frame runs between this call and the checks, so the error handler has to be called before
  // updateUserData returns.
  client->updateUserData({{"a", "1"}}, [&](const auto& got) { error = got; });
  EXPECT_FALSE(client->signedIn());
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

// The server dies mid-purchase and comes back: the purchase is refused or done, never half, and
// the same session goes on without a new login.
TEST(BackendClient, TheGameCarriesOnThroughACrashOfTheServer) {
  ServicesServer server;
  auto client = Backend::connectTo(server.address());
  Outcome login;
  loginWithDevice(*client, login);
  ASSERT_TRUE(waitFor([&] { return login.ended(); }));
  ASSERT_TRUE(login.login);
  // Calls go out side by side, so a read sent after the write may still be answered before it:
  // the write has landed once a read shows it.
  client->updateUserData({{"player_goldMedal_amount", "1500"}}, nullptr);
  std::optional<std::string> seenGold;
  // The condition below is evaluated once a frame. This flag keeps a single read in flight and is
  // lowered by its reply, so the next frame asks again until the write shows. A read that fails
  // leaves it raised, and the wait then runs into its timeout.
  bool asking = false;
  ASSERT_TRUE(waitFor([&] {
    if (!asking) {
      asking = true;
      client->getUserData(
          [&](const auto& got) {
            asking = false;
            if (const auto found = got.find("player_goldMedal_amount"); found != got.end()) {
              seenGold = found->second;
            }
          },
          nullptr);
    }
    // An empty optional compares unequal, so the wait goes on while no read has found the record.
    return seenGold == "1500";
  }));

  // Success and failure both count, since the crash may fall on either side of the purchase; what
  // matters is that one of them is reported.
  int ended = 0;
  client->purchaseItem(
      "US_P40", "G", 1000, [&] { ++ended; }, [&](const BackendError&) { ++ended; });
  // Follows the purchase with no frame in between, so its outcome has not been waited for when the
  // server goes down.
  server.killAndRestart();
  ASSERT_TRUE(waitFor([&] { return ended == 1; }));

  std::optional<BackendClient::UserData> data;
  client->getUserData([&](const auto& got) { data = got; }, nullptr);
  ASSERT_TRUE(waitFor([&] { return data.has_value(); }));
  const auto gold = data->find("player_goldMedal_amount");
  ASSERT_NE(gold, data->end());
  // The price is 1000: 1500 means the purchase was refused, 1500 - 1000 = 500 that it went
  // through. Any other amount would be a half-done purchase.
  EXPECT_TRUE(gold->second == "1500" || gold->second == "500") << gold->second;
  EXPECT_TRUE(client->signedIn());
}

// The calls that nothing in the game makes yet still reach the server and keep its rules: a link
// never takes an id from another account, and a balance never goes below 0.
TEST(BackendClient, LinksCurrencyAndStatisticsReachTheServer) {
  ServicesServer server;
  auto first = Backend::connectTo(server.address());
  auto second = Backend::connectTo(server.address());
  Outcome login;
  loginWithDevice(*first, login);
  ASSERT_TRUE(waitFor([&] { return login.ended(); }));
  bool linked = false;
  first->linkPlatformId(
      "platform-A", [&] { linked = true; }, nullptr);
  // The first account must hold the id before the second one asks for it, or the refusal below
  // would depend on timing.
  ASSERT_TRUE(waitFor([&] { return linked; }));
  Outcome other;
  second->loginWithDevice(
      {.deviceId = "device-B"}, [&](const LoginResult& got) { other.login = got; },
      [&](const BackendError& error) { other.error = error; });
  ASSERT_TRUE(waitFor([&] { return other.ended(); }));

  std::optional<BackendError> refused;
  std::vector<int> balances;
  bool counted = false;
  // Has no success handler: if the link went through, refused would stay empty and the wait below
  // would time out.
  second->linkPlatformId("platform-A", nullptr,
                         [&](const BackendError& error) { refused = error; });
  second->addVirtualCurrency(
      "XP", 300, [&](int balance) { balances.push_back(balance); }, nullptr);
  // The first balance has to be back before the deduction is sent. Calls run side by side, and a
  // deduction that overtook the deposit would give 0 and then 300.
  ASSERT_TRUE(waitFor([&] { return refused && balances.size() == 1; }));
  second->addVirtualCurrency(
      "XP", -500, [&](int balance) { balances.push_back(balance); }, nullptr);
  second->updateStatistics(
      {{"Kills", 3}}, [&] { counted = true; }, nullptr);
  ASSERT_TRUE(waitFor([&] { return counted && balances.size() == 2; }));
  EXPECT_EQ(refused->name, "IdLinkedElsewhere");
  // 300 - 500 would be -200, and the balance stops at 0.
  EXPECT_EQ(balances, (std::vector<int>{300, 0}));
}

}  // namespace
}  // namespace skyrend
