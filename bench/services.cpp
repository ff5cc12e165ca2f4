// The services role's HTTP figures, each beside a bare handler on the same listener.

#include <soci/soci.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>
#include <latch>
#include <mutex>
#include <thread>

#include "benches.h"
#include "budget.h"
#include "loopback_services.h"
#include "measuring.h"
#include "server/services/http_server.h"
#include "server/storage/database.h"

namespace skyrend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

// The figure is 100 times the leaderboard's rate over the bare handler's, both measured in the
// same run: 3000 reads a second beside 9000 would report 33.3.
constexpr Budget kLeaderboard{"the leaderboard's reads a second, of a bare handler's", 30, "%",
                              Budget::Bound::AtLeast};
constexpr Budget kRecord{"a purchase's transaction record, 99th percentile, 50 clients", 20, "ms"};

constexpr int kReaders = 16;
constexpr double kReadSeconds = 2;
constexpr int kRecordClients = 50;
// With 50 clients this makes 2000 timed records, so about 20 of them lie above the 99th
// percentile.
constexpr int kRecordsEach = 40;
constexpr int kLeaderboardPlayers = 2000;
constexpr int kThreads = 16;  // as the services role runs

/// One client's keep-alive connection.
class Connection {
 public:
  explicit Connection(int port) : stream_(io_) {
    stream_.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"),
                                  static_cast<unsigned short>(port)));
  }

  // Blocks until the whole reply is read and returns its status. A refusal such as 404 is
  // returned, not thrown, so callers compare the status themselves; a broken connection throws.
  int send(http::verb verb, const std::string& target, const std::string& session,
           const std::string& body = {}, const std::string& type = {}) {
    http::request<http::string_body> request(verb, target, 11);
    request.set(http::field::host, "127.0.0.1");
    if (!session.empty()) request.set(http::field::authorization, "Bearer " + session);
    if (!type.empty()) request.set(http::field::content_type, type);
    request.body() = body;
    request.keep_alive(true);
    // Sets the length header from the body, so it has to come after the body is assigned.
    request.prepare_payload();
    http::write(stream_, request);
    http::response<http::string_body> response;
    // The buffer is a member because a read may take in bytes beyond this reply, and the next read
    // on the connection must start with them.
    http::read(stream_, buffer_, response);
    last_ = std::move(response.body());
    return response.result_int();
  }
  const std::string& body() const { return last_; }

 private:
  // Declared before the stream, which is constructed from it and must be destroyed first.
  boost::asio::io_context io_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::string last_;
};

/// Requests a second that `readers` keep-alive clients get through for a while.
double requestsPerSecond(int port, const std::string& target, const std::string& session) {
  std::atomic<long> done = 0;
  std::atomic<bool> stopping = false;
  std::vector<std::thread> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.emplace_back([&] {
      Connection connection(port);
      // The flag is looked at only between requests, so each reader finishes and counts the one it
      // has under way.
      while (!stopping) {
        if (connection.send(http::verb::get, target, session) != 200) {
          throw std::runtime_error("a benchmark request failed: " + connection.body());
        }
        ++done;
      }
    });
  }
  const Stopwatch watch;
  std::this_thread::sleep_for(std::chrono::duration<double>(kReadSeconds));
  stopping = true;
  for (std::thread& reader : readers) reader.join();
  // The watch is read after the joins, so the time of those last requests is in the divisor too:
  // 60300 requests in 2.01 s give 30000 a second.
  return static_cast<double>(done) / watch.wall();
}

double bareHandler() {
  // The handler ignores the request, which leaves the cost of the listener, the loopback and the
  // clients.
  HttpServer bare([](const ServerRequest&) { return ServerReply{200, "text/plain", "OK"}; }, {});
  const int port = bare.start("127.0.0.1", 0, kThreads);
  return requestsPerSecond(port, "/Leaderboard/Get.php?playerID=p", {});
}

std::string login(int port) {
  Connection connection(port);
  connection.send(http::verb::post, "/backend/LoginDeviceID", {},
                  R"({"deviceId": "bench-device", "createAccount": true})", "application/json");
  // The ticket is copied into a string of its own, since the parsed JSON is a temporary that ends
  // with this statement.
  return std::string(boost::json::parse(connection.body()).at("sessionTicket").as_string());
}

void fillLeaderboard(const std::string& folder) {
  Database database(folder + "/services.db", {}, 1);
  soci::session sql(database.pool());
  // One transaction holds all the inserts, so SQLite commits once and not 2000 times.
  WriteTransaction transaction(sql, false);
  for (int i = 0; i < kLeaderboardPlayers; ++i) {
    const std::string id = "P" + std::to_string(i);
    const std::string callsign = "Pilot" + std::to_string(i);
    // 7919 and 5000 share no factor, so the 2000 scores all differ and come out of order: 0, 2919,
    // 838, 3757 and so on.
    const int score = (i * 7919) % 5000;
    sql << "INSERT INTO leaderboard (player_id, team, callsign, airkill, groundkill, navalkill, "
           "death, bailout, victory, friendly, rescue, score) "
           "VALUES (:i, 'JG26', :c, 3, 4, 0, 1, 0, 1, 0, 0, :s)",
        soci::use(id), soci::use(callsign), soci::use(score);
  }
  transaction.commit();
}

/// A form of the size that the game posts with a whole catalogue in its tables.
std::string transactionForm() {
  std::string integers = "{";
  for (int i = 0; i < 116; ++i) {
    integers += fmt::format("{}V{}=1, V{}_purchased=1, V{}_Engine=2, V{}_Misc=1, V{}_Weapon=3",
                            i ? ", " : "", i, i, i, i, i);
  }
  integers += "}";
  // These fields are already percent-encoded, so only the table goes through the loop below; a
  // second pass would turn each % into %25. data_int stays last because the loop appends its
  // value.
  std::string form =
      "playerID=&callsign=Ace&info=Purchased%3A%20US_P51D&gold=5&xp=7&limit=3&"
      "version=1&device=PC&deviceid=bench-device&data_string=%7Bx%3Dy%7D&"
      "data_float=%7BprofileMaxG%3D6.5%7D&email=&data_int=";
  for (const char c : integers) {
    // Everything but letters and digits is escaped, so "{V0=1, " becomes "%7BV0%3D1%2C%20", which
    // brings the form to about 12 kB. The cast is needed because isalnum is undefined for negative
    // values.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      form += c;
    } else {
      form += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return form;
}

double recordPercentile(int port, const std::string& session) {
  // Built once, before the threads start, and only read by them, so its making is in no timing.
  const std::string form = transactionForm();
  std::mutex guard;
  std::vector<double> milliseconds;
  std::vector<std::thread> clients;
  // Every client connects before any sends, so that the 50 post at once; every record is timed,
  // each client's first among them, since a player's first record after a purchase is the one
  // that is waited for.
  std::latch connected(kRecordClients);
  for (int i = 0; i < kRecordClients; ++i) {
    clients.emplace_back([&] {
      Connection connection(port);
      const auto record = [&] {
        if (connection.send(http::verb::post, "/SaveTransactionDataPost.php", session, form,
                            "application/x-www-form-urlencoded") != 200) {
          throw std::runtime_error("a record was refused: " + connection.body());
        }
      };
      connected.arrive_and_wait();
      // Each client gathers its own times and takes the lock once at the end, so that no client
      // waits for the lock between timed records.
      std::vector<double> own;
      for (int n = 0; n < kRecordsEach; ++n) {
        const Stopwatch watch;
        record();
        own.push_back(watch.wall() * 1000);
      }
      const std::lock_guard<std::mutex> lock(guard);
      milliseconds.insert(milliseconds.end(), own.begin(), own.end());
    });
  }
  // The joins must come before the percentile, which reads the shared vector without the lock.
  for (std::thread& client : clients) client.join();
  return percentile(milliseconds, 99);
}

}  // namespace

void benchServices() {
  {
    const LoopbackServices services;
    const std::string session = login(services.port());
    // Writes straight to the services' database file, and must be done before the leaderboard is
    // read below.
    fillLeaderboard(services.folder());

    const double bare = bareHandler();
    const double leaderboard =
        requestsPerSecond(services.port(), "/Leaderboard/Get.php?playerID=", session);
    kLeaderboard.report(100 * leaderboard / bare,
                        fmt::format("{:.0f} beside {:.0f} a second; top 50 of {} players",
                                    leaderboard, bare, kLeaderboardPlayers));
    const double record = recordPercentile(services.port(), session);
    HttpServer bareServer(
        [](const ServerRequest&) {
          return ServerReply{200, "text/plain", "OK"};
        },
        {});
    // The same form and session go to the bare handler, so its figure shows how much of the time
    // is the clients' and the listener's. It appears only in the remark; the budget is held
    // against the full time.
    const double bareRecord = recordPercentile(bareServer.start("127.0.0.1", 0, kThreads), session);
    kRecord.report(record,
                   fmt::format("SQLite, a 12 kB form; {:.1f} ms to a bare handler", bareRecord));
  }
}

}  // namespace skyrend
