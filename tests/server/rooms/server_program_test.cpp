/*
 * Runs the skyrend-server program as a process of its own and watches it from outside. One test
 * checks exit status and output for starts that must fail; the other kills a running server and
 * checks that its players notice by themselves. That second test shares the ticket key with the
 * server through the data folder, so it must wait for the server to write the key before it signs
 * a login.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/program.h"
#include "support/room_peers.h"

namespace skyrend {
namespace {

/// A UDP port of the tests' range that nothing holds now.
int freePort() {
  // The search starts at a place that depends on the process id, so test processes running side by
  // side tend to begin at different ports: id 12345 starts at 17645.
  for (int port = 17600 + ::getpid() % 100; port < 17800; ++port) {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (bound) return port;
  }
  throw std::runtime_error("no free port");
}

TEST(ServerProgram, EachBadStartSaysWhyInOneLine) {
  const TempFolder data;
  const LocalRoomServer busy;
  const std::vector<std::pair<std::string, std::string>> starts{
      {"--regions eu,mars --data " + data.path(), "unknown region mars"},
      {fmt::format("--bind 127.0.0.1 --rooms-port {} --data {}", busy.port(), data.path()),
       "is it in use?"},
      {"--data /proc/skyrend", "cannot write to the data folder /proc/skyrend"},
  };
  // The busy server holds its port throughout the loop, which makes the second start fail. The
  // third fails because no folder can be made under /proc, whoever runs the test.
  for (const auto& [options, why] : starts) {
    const Outcome outcome = runProgram("skyrend-server --roles rooms " + options);
    EXPECT_EQ(outcome.status, 1) << options;
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    EXPECT_TRUE(outcome.output.starts_with("skyrend-server: ")) << outcome.output;
    EXPECT_NE(outcome.output.find(why), std::string::npos) << outcome.output;
  }
}

TEST(ServerProgramTrial, AServerKilledMidBattleSendsItsPlayersBackOnce) {
  const TempFolder data;
  const int port = freePort();
  // The server program is looked for beside the test's own executable, whatever the working
  // directory is.
  const std::string program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skyrend-server";
  const std::string portText = toText(port);
  const pid_t server = fork();
  if (server == 0) {
    execl(program.c_str(), program.c_str(), "--roles", "rooms", "--bind", "127.0.0.1",
          "--rooms-port", portText.c_str(), "--data", data.path().c_str(), nullptr);
    // Reached only when execl fails. _exit ends the child without running the exit handlers and
    // flushing the buffers copied from the parent.
    _exit(127);
  }
  const std::string keyFile = data.path() + "/ticket.key";
  // Waits up to five seconds, 100 times 50 ms, for the key file. The short sleep after it gives
  // the server time to finish starting.
  for (int i = 0; i < 100 && !std::filesystem::exists(keyFile); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Called once the file exists, so this loads the server's key; with a key of its own the test
  // could sign no ticket the server accepts.
  const TicketKey key = TicketKey::loadOrCreate(keyFile);

  RoomPeer first(fmt::format("127.0.0.1:{}", port));
  RoomPeer second(fmt::format("127.0.0.1:{}", port));
  first.login(key.sign({"a", "a", "", std::time(nullptr) + 60}), "a");
  second.login(key.sign({"b", "b", "", std::time(nullptr) + 60}), "b");
  ASSERT_TRUE(pollUntil({&first, &second}, [&] { return first.isConnected && second.isConnected; }))
      << join(first.reports, ", ") << " / " << join(second.reports, ", ");
  first.transport.createRoom({.name = "Dunes"});
  ASSERT_TRUE(pollUntil({&first}, [&] { return first.ready; }));
  second.transport.joinRoom("Dunes", "");
  ASSERT_TRUE(pollUntil({&first, &second}, [&] { return second.ready; }));

  // SIGKILL cannot be caught, so the server sends no farewell and the players can tell only by its
  // silence. Hence the expected cause is a client timeout.
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  const auto killed = std::chrono::steady_clock::now();
  ASSERT_TRUE(pollUntil(
      {&first, &second}, [&] { return first.cause && second.cause; }, 15))
      << join(first.reports, ", ") << " / " << join(second.reports, ", ");
  EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(12));
  // Polls on for a moment, so that a second "disconnected" report would be counted below.
  pollUntil(
      {&first, &second}, [] { return false; }, 0.3);
  for (const RoomPeer* peer : {&first, &second}) {
    EXPECT_EQ(*peer->cause, DisconnectCause::DisconnectByClientTimeout);
    EXPECT_EQ(std::ranges::count(peer->reports, "disconnected"), 1);
  }
}

}  // namespace
}  // namespace skyrend
