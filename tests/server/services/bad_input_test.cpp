/*
 * Sends broken, oversized and hostile-looking requests to a running server and checks that each
 * gets its proper refusal while the server keeps answering. The first test works through a table
 * of requests and then writes raw bytes to a socket; the second checks that quotes are stored as
 * text and separators are turned away. The third listens to the log while secrets pass through the
 * calls, then searches what was written. One logged-in client is shared by the fixture, so page
 * requests and JSON calls can be mixed.
 */
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <mutex>

#include "engine/base/log.h"
#include "server/services/secrets.h"
#include "server/support/on_each_database.h"
#include "server/support/running_services.h"

namespace skyrend {
namespace {

class BadInput : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    if (IsSkipped()) return;
    services_ = std::make_unique<RunningServices>(GetParam());
    client_ = std::make_unique<ServicesClient>(services_->client());
    // The login comes first so that the calls under /backend/ are judged by their content and not
    // refused for want of a session.
    client_->loginDevice("device-A");
  }

  std::unique_ptr<RunningServices> services_;
  std::unique_ptr<ServicesClient> client_;
};

TEST_P(BadInput, MalformedRequestsAreRefusedAndTheServerGoesOn) {
  struct Case {
    std::string method, target, body, contentType;
    int status;
  };
  const std::string megabyte(1024 * 1024, 'x');
  // The statuses separate the causes: 413 for a body that is too large, 431 for a 100 KiB address
  // line, 405 for a known call with the wrong method, 404 for an unknown call or path. 400 covers
  // JSON that is cut short, is not an object or holds a number where text is due, as well as a
  // repeated parameter and the incomplete escapes %ZZ and %4.
  const std::vector<Case> cases{
      {"POST", "/backend/UpdatePlayerData", megabyte, "application/json", 413},
      {"POST", "/backend/UpdatePlayerData", "{\"data\": ", "application/json", 400},
      {"POST", "/backend/UpdatePlayerData", "[1, 2]", "application/json", 400},
      {"POST", "/backend/UpdatePlayerData", R"({"data": {"k": 5}})", "application/json", 400},
      {"POST", "/backend/NoSuchCall", "{}", "application/json", 404},
      {"GET", "/backend/GetPlayerData", "", "", 405},
      {"GET", "/Leaderboard/Add.php?playerID=a&playerID=b&callsign=Ace", "", "", 400},
      {"GET", "/KeyValueGet.php?id=%ZZ", "", "", 400},
      {"GET", "/KeyValueGet.php?id=%4", "", "", 400},
      {"GET", "/NoSuchPath.php", "", "", 404},
      {"GET", "/../../etc/passwd", "", "", 404},
      {"POST", "/SaveTransactionDataPost.php", megabyte, "application/x-www-form-urlencoded", 413},
      {"GET", "/KeyValueGet.php?id=" + std::string(100 * 1024, 'k'), "", "", 431},
  };
  // All requests go through the same client in turn, so a server that stopped after one of them
  // would fail the next. The target is cut to 60 characters to keep the longest one out of the
  // failure message.
  for (const Case& bad : cases) {
    const ServicesReply reply = client_->send(bad.method, bad.target, bad.body, bad.contentType);
    EXPECT_EQ(reply.status, bad.status) << bad.method << " " << bad.target.substr(0, 60);
  }

  // Bytes that are not HTTP at all.
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect(
      {boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(services_->port())});
  // The escape \x01 ends before the g, which is not a hex digit, so the text that follows stays
  // separate from it.
  boost::asio::write(socket, boost::asio::buffer(std::string("\x16\x03\x01garbage\r\n\r\n")));
  boost::system::error_code ignored;
  std::string answer(512, '\0');
  // Waits until the server answers or closes. Either will do, so the error code is taken to avoid
  // an exception and the outcome is not compared; the requests that follow show the server still
  // running.
  socket.read_some(boost::asio::buffer(answer), ignored);

  // The long query of the account save, the whole catalogue in it, still passes.
  const std::string longQuery = "/KeyValueSet.php?id=k&type=s&value=" + std::string(20000, 'v');
  EXPECT_EQ(client_->get(longQuery).body, "OK");
  EXPECT_EQ(client_->get("/KeyValueGet.php?id=k").body, std::string(20000, 'v'));
}

TEST_P(BadInput, SqlMetacharactersAreKeptAsTextAndSeparatorsAreRefused) {
  const std::string sly = "';DROP TABLE players";
  EXPECT_EQ(client_->get("/RegisterCallsign.php?callsign=" + queryValue(sly)).body, sly);
  EXPECT_EQ(client_->get("/DeviceCallsignCheck.php?callsign=" + queryValue(sly)).body, sly);
  EXPECT_EQ(
      client_->get("/KeyValueSet.php?id=" + queryValue("a' OR '1'='1") + "&value=v&type=s").body,
      "OK");
  EXPECT_EQ(client_->get("/KeyValueGet.php?id=" + queryValue("a' OR '1'='1")).body, "v");
  // Pasted into a quoted SQL string, this id would read '' OR ''='' and match every row, returning
  // the "v" stored just before. An empty body shows it was compared as plain text.
  EXPECT_EQ(client_->get("/KeyValueGet.php?id=" + queryValue("' OR ''='")).body, "");
  // The session's player can still be read, so the text that names the players table was never run
  // as a statement.
  EXPECT_EQ(client_->call("GetPlayerProfile").status, 200);

  // The first four hold separators of the game's text formats. The last holds a line break, which
  // in a mail header would start a second header line with further recipients.
  for (const char* email : {"a,b@sky.org", "a=b@sky.org", "a~b@sky.org", "a}b@sky.org",
                            "ace@sky.org\r\nBcc: all@sky.org"}) {
    EXPECT_EQ(client_
                  ->get("/account/AccountSignUp.php?email=" + queryValue(email) +
                        "&password=" + digestHex("secret1"))
                  .status,
              400)
        << email;
    // Both ways to register an address are tried, since each has its own entry point.
    EXPECT_EQ(client_->call("AddEmailLogin", {{"email", email}, {"password", "secret1"}}).status,
              400)
        << email;
  }
  for (const char* callsign : {"Ace,Pilot", "Ace|Pilot", "Ace~Pilot", "Ace=Pilot"}) {
    EXPECT_EQ(client_->get("/RegisterCallsign.php?callsign=" + queryValue(callsign)).status, 400)
        << callsign;
  }
}

TEST_P(BadInput, NoPasswordTokenOrQueryReachesTheLog) {
  std::mutex guard;
  std::string logged;
  // The listener captures the mutex and the text by reference, and the lock keeps lines logged
  // from different threads from mixing.
  const Log::Listener previous = Log::setListener([&](LogLevel, std::string_view line) {
    const std::lock_guard<std::mutex> lock(guard);
    logged.append(line).append("\n");
  });
  const std::string password = "hunter2-password";
  const std::string hashed = digestHex(password);
  // A second client logs in after the listener is set, so that its login is part of what the log
  // is searched for.
  ServicesClient client = services_->client();
  const std::string session(client.loginDevice("device-secret").at("sessionTicket").as_string());
  client.call("AddEmailLogin", {{"email", "ace@sky.org"}, {"password", password}});
  client.call("LoginWithEmailAddress", {{"email", "ace@sky.org"}, {"password", password}});
  client.get("/account/AccountSignUp.php?email=bee%40sky.org&password=" + hashed);
  const std::string token =
      client.get("/account/AccountSignIn.php?email=bee%40sky.org&password=" + hashed).body;
  client.get("/account/AccountChangePassword.php?access_token=" + token +
             "&current_password=" + hashed + "&new_password=" + digestHex("other"));
  client.get("/RestorePlayerAccountData1.php?restore_code=device-secret");
  client.get("/account/AccountSaveData.php?access_token=" + token + "&check=bad");
  // Restored before the captured locals go out of scope and before the text is read without the
  // lock. No assertion that returns early may be placed above this line.
  Log::setListener(previous);

  // Proves that requests were being logged at all; without it an empty log would pass every check
  // below.
  EXPECT_NE(logged.find("/account/AccountSignIn.php"), std::string::npos) << logged;
  // The question mark stands for any query string: a logged address that kept its parameters would
  // contain one. The email is searched for in its encoded form, as it stood in the request.
  for (const std::string& secret : {password, hashed, session, token, std::string("device-secret"),
                                    std::string("bee%40sky.org"), std::string("?")}) {
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in:\n" << logged;
  }
}

ON_EACH_DATABASE(BadInput);

}  // namespace
}  // namespace skyrend
