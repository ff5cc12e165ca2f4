/*
 * Sends a recovery mail through the services to a tiny SMTP relay on a loopback port, then checks
 * what the relay was told and what the outbox table keeps. The relay serves one connection on its
 * own thread and gathers the client's lines in conversation_, which is read only once that thread
 * is joined. The services live in an inner scope, so they are stopped and gone before the test
 * opens their database.
 */
#include <soci/soci.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <fstream>
#include <thread>

#include "server/services/services_role.h"
#include "server/storage/database.h"
#include "server/support/services_client.h"
#include "support/temp_folder.h"

namespace skyrend {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

/// Just enough of a mail relay to take one message and keep what it was sent.
class OneMailRelay {
 public:
  // The acceptor listens as soon as it is built, on a port the system picks, so port() is known
  // and a client can connect even before the thread reaches accept().
  OneMailRelay() : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    thread_ = std::thread([this] { serve(); });
  }
  ~OneMailRelay() {
    // conversation() may have joined the thread already, and joining twice throws.
    if (thread_.joinable()) thread_.join();
  }

  int port() const { return acceptor_.local_endpoint().port(); }
  /// Waits for the conversation to end, and returns it.
  std::string conversation() {
    thread_.join();
    return conversation_;
  }

 private:
  void serve() {
    tcp::socket socket(io_);
    acceptor_.accept(socket);
    asio::streambuf buffer;
    const auto say = [&](const std::string& line) { asio::write(socket, asio::buffer(line)); };
    // In SMTP the server speaks first; the client waits for this greeting.
    say("220 relay\r\n");
    boost::system::error_code failure;
    while (!failure) {
      const std::size_t length = asio::read_until(socket, buffer, "\r\n", failure);
      if (failure) break;
      // read_until may have fetched more than one line. Only `length` bytes are taken and
      // consumed, and the rest stays in the buffer for the next read.
      std::string line(asio::buffers_begin(buffer.data()),
                       asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(length));
      buffer.consume(length);
      conversation_ += line;
      if (line.starts_with("DATA")) {
        say("354 go on\r\n");
        // The message ends at a line holding a single dot, so it is read as one piece rather than
        // answered line by line.
        const std::size_t end = asio::read_until(socket, buffer, "\r\n.\r\n", failure);
        conversation_.append(asio::buffers_begin(buffer.data()),
                             asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(end));
        buffer.consume(end);
        say("250 queued\r\n");
      } else if (line.starts_with("QUIT")) {
        say("221 bye\r\n");
        break;
      } else {
        // A bare 250 also answers the client's hello, which offers it no extensions such as TLS or
        // a login.
        say("250 ok\r\n");
      }
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
  std::string conversation_;
};

TEST(MailRelay, ARecoveryMailGoesThroughTheConfiguredRelayAndIsMarkedSent) {
  const TempFolder folder;
  OneMailRelay relay;
  {
    std::ofstream(folder.path() + "/settings.json")
        << R"({"mailFrom": "support@skyrend.example", "smtp": {"url": "smtp://127.0.0.1:)"
        << relay.port() << R"("}})";
    ServerSettings settings;
    settings.dataFolder = folder.path();
    settings.bindAddress = "127.0.0.1";
    settings.servicesPort = 0;
    const TicketKey tickets = TicketKey::random();
    ServicesRole services(settings, tickets);
    services.start();
    ServicesClient client(services.port());
    client.loginDevice("device-A");
    ASSERT_EQ(
        client.call("AddEmailLogin", {{"email", "ace@sky.org"}, {"password", "secret1"}}).status,
        200);
    ASSERT_EQ(client.call("SendRecoverEmail", {{"email", "ace@sky.org"}}).status, 200);
    services.stop();
  }
  const std::string conversation = relay.conversation();
  EXPECT_NE(conversation.find("MAIL FROM:<support@skyrend.example>"), std::string::npos)
      << conversation;
  EXPECT_NE(conversation.find("RCPT TO:<ace@sky.org>"), std::string::npos);
  EXPECT_NE(conversation.find("Subject: Your Skyrend password\r\n"), std::string::npos);
  Database database(folder.path() + "/services.db", {}, 1);
  soci::session sql(database.pool());
  soci::indicator sent = soci::i_null;
  long long sentAt = 0;
  std::string body;
  sql << "SELECT sent_at, body FROM mail_outbox", soci::into(sentAt, sent), soci::into(body);
  // i_ok means that sent_at is not null, so the row is marked as sent.
  EXPECT_EQ(sent, soci::i_ok);
  const std::string marker = "temporary password: ";
  const std::size_t at = conversation.find(marker);
  ASSERT_NE(at, std::string::npos) << conversation;
  // The password is cut from the relay's copy, ten characters after the marker, and must not occur
  // in the body that the outbox keeps.
  const std::string password = conversation.substr(at + marker.size(), 10);
  EXPECT_EQ(body.find(password), std::string::npos) << "the sent mail kept its password: " << body;
}

}  // namespace
}  // namespace skyrend
