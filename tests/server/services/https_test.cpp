/*
 * Checks that the services, once given a certificate, answer over TLS alone, and that the squadron
 * chat runs over the same listener. The fixture writes a fresh certificate and a settings file
 * into a temporary folder before it starts the services, and the tests then reach them through
 * curl or a ChatClient. The chat test changes Http::settings().caFile, which outlives the fixture,
 * so the client without trust has to run before it is set, and TearDown clears it again.
 */
#include <boost/json.hpp>
#include <chrono>
#include <fstream>
#include <thread>

#include "server/services/services_role.h"
#include "services/chat/chat_client.h"
#include "services/http/http.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace skyrend {
namespace {

/// The services with a certificate of their own for 127.0.0.1, signed by nobody.
class Https : public testing::Test {
 protected:
  void SetUp() override {
    const Outcome made = runProgram(fmt::format(
        "cd '{}' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem "
        "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1",
        folder_.path()));
    ASSERT_EQ(made.status, 0) << made.output;
    std::ofstream(folder_.path() + "/settings.json")
        << R"({"certificate": "cert.pem", "privateKey": "key.pem"})";
    ServerSettings settings;
    settings.dataFolder = folder_.path();
    settings.bindAddress = "127.0.0.1";
    // Port 0 lets the system choose a free port; address() asks for the real one after the start.
    settings.servicesPort = 0;
    settings.rooms = false;
    services_ = std::make_unique<ServicesRole>(settings, tickets_);
    services_->start();
  }

  void TearDown() override { Http::settings().caFile.clear(); }

  std::string address() const { return fmt::format("https://127.0.0.1:{}", services_->port()); }
  std::string certificate() const { return folder_.path() + "/cert.pem"; }

  /// A backend call over HTTPS by curl, trusting the services' certificate.
  boost::json::value call(const std::string& name, const std::string& body,
                          const std::string& session = {}) const {
    // The body and session go into single quotes on a shell command line, so neither may contain a
    // single quote.
    const Outcome reply = runProgram(fmt::format(
        "curl -s --max-time 10 --cacert '{}' -H 'Content-Type: application/json' {} -d '{}' "
        "{}/backend/{}",
        certificate(), session.empty() ? "" : "-H 'Authorization: Bearer " + session + "'", body,
        address(), name));
    // A failed curl prints nothing under -s, and parsing an empty text throws, which ends the test
    // at the failed call.
    return boost::json::parse(reply.output);
  }

  TempFolder folder_;
  TicketKey tickets_ = TicketKey::random();
  std::unique_ptr<ServicesRole> services_;
};

TEST_F(Https, WithACertificateTheServicesSpeakOnlyHttps) {
  const Outcome secure = runProgram(
      fmt::format("curl -s --cacert '{}' --max-time 10 {}/Time.php", certificate(), address()));
  EXPECT_EQ(secure.status, 0) << secure.output;
  // Empty output is read as 0, so the comparison fails with a message instead of stoll throwing.
  EXPECT_GT(std::stoll(secure.output.empty() ? "0" : secure.output), 1700000000);
  const Outcome plain = runProgram(
      fmt::format("curl -s --max-time 10 http://127.0.0.1:{}/Time.php", services_->port()));
  // Without -f curl exits with 0 on any HTTP reply, even an error status, so a nonzero exit means
  // that no usable reply came at all.
  EXPECT_NE(plain.status, 0) << plain.output;
}

/// Writes down what a chat client tells.
struct Heard final : ChatListener {
  bool connected = false;
  bool disconnected = false;
  std::vector<std::string> lines;
  std::vector<std::string> errors;

  void OnDisconnected() override { disconnected = true; }
  void OnConnected() override { connected = true; }
  void OnChatStateChange(ChatState) override {}
  void OnGetMessages(const std::string&, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    // The two lists run in parallel: senders[i] wrote messages[i].
    for (std::size_t i = 0; i < messages.size(); ++i)
      lines.push_back(senders[i] + ": " + messages[i]);
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnSubscribed(const std::vector<std::string>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnStatusUpdate(const std::string&, int, const std::string&) override {}
  void DebugReturn(int level, const std::string& message) override {
    // Only messages of level 1 count as errors; the chat test expects exactly one of them from the
    // client that lacks trust.
    if (level == 1) errors.push_back(message);
  }
};

template <class Done>
bool serviceUntil(ChatClient& client, Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end && !done()) {
    client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asking once more catches a condition that the last Service() call fulfilled just as the time
  // ran out.
  return done();
}

// The squadron's chat runs over the TLS listener too, for a client that trusts its certificate;
// one that does not trust it never sends the session.
TEST_F(Https, TheChatRunsOverTlsForAClientThatTrustsTheServer) {
  const boost::json::value login =
      call("LoginDeviceID", R"({"deviceId": "device-ace", "createAccount": true})");
  const std::string session(login.at("sessionTicket").as_string());
  const boost::json::value group = call("CreateGroup", R"({"groupName": "jg52"})", session);
  const std::string channel(group.at("group").at("id").as_string());

  Heard doubting;
  ChatClient doubter(doubting);
  // Connect() returns true even here, where the certificate is refused; the refusal shows only
  // later, as OnDisconnected without an OnConnected.
  ASSERT_TRUE(doubter.Connect(address(), session));
  ASSERT_TRUE(serviceUntil(doubter, [&] { return doubting.disconnected; }));
  EXPECT_FALSE(doubting.connected);
  ASSERT_EQ(doubting.errors.size(), 1u);
  EXPECT_TRUE(contains(doubting.errors[0], "could not be trusted")) << doubting.errors[0];

  Http::settings().caFile = certificate();
  Heard heard;
  ChatClient client(heard);
  ASSERT_TRUE(client.Connect(address(), session));
  ASSERT_TRUE(serviceUntil(client, [&] { return heard.connected; })) << join(heard.errors, "; ");
  client.Subscribe({channel}, 10);
  // The subscription takes effect some time after Subscribe() returns, so publishing waits until
  // the channel can be found.
  ASSERT_TRUE(serviceUntil(client, [&] { return client.TryGetChannel(channel) != nullptr; }));
  ASSERT_TRUE(client.PublishMessage(channel, "Horrido"));
  ASSERT_TRUE(serviceUntil(client, [&] { return !heard.lines.empty(); }));
  EXPECT_EQ(heard.lines[0], fmt::format("{}: Horrido", client.UserId()));
  client.Disconnect();
}

}  // namespace
}  // namespace skyrend
