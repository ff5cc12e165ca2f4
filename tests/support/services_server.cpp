/*
 * Runs skyrend-server as one or two child processes on a temporary data folder and lets a test
 * read back what they logged and stored. The constructor writes the settings, picks loopback ports
 * and calls `start`, which launches the processes and watches their log files until these say that
 * they listen. If a process ends before that, the constructor picks new ports and tries again.
 * Process ids above 0 mark children that are still to be stopped and reaped; `stop` and
 * `awaitServer` set them back to -1. The stored mails and records are read through a database
 * connection of the test's own, not through the server.
 */
#include "support/services_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <signal.h>
#include <soci/soci.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "server/storage/database.h"

namespace skyrend {
namespace {

// The journeys' own range of ports.
constexpr int kFirstPort = 20100;
constexpr int kPorts = 400;

/// Whether a fresh socket of that type can connect to, or bind, that port of this machine.
bool probe(int type, int (*use)(int, const sockaddr*, socklen_t), int port) {
  // The socket is closed again before the result is returned, so a port that `bind` found free is
  // not held against the server that is to take it.
  const int descriptor = ::socket(AF_INET, type, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool done = use(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(descriptor);
  return done;
}

bool accepts(int port) { return probe(SOCK_STREAM, ::connect, port); }
bool udpFree(int port) { return probe(SOCK_DGRAM, ::bind, port); }

/// The first port of the range that is `free`, stepping by `stride` from a place of this process's
/// own, so that journeys that run at once seldom try the same; or 0.
int pickPort(int stride, const std::function<bool(int)>& free) {
  for (int attempt = 0; attempt < kPorts; ++attempt) {
    // With process id 1234 and a stride of 7 this tries 20134, then 20141, and so on, wrapping
    // round within 20100 to 20499. Neither 7 nor 11 shares a factor with 400, so the 400 attempts
    // reach each port once; a stride such as 10 would come back to the same 40.
    const int port = kFirstPort + (getpid() + attempt * stride) % kPorts;
    if (free(port)) return port;
  }
  return 0;
}

TestDatabase::Kind databaseHere() {
  return TestDatabase::available(TestDatabase::Kind::PostgreSQL) ? TestDatabase::Kind::PostgreSQL
                                                                 : TestDatabase::Kind::SQLite;
}

}  // namespace

ServicesServer::ServicesServer(const std::string& settings, bool withRooms, bool roomsApart)
    : database_(databaseHere()), roomsApart_(withRooms && roomsApart) {
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // server is launched on the folder.
  std::ofstream(data_.path() + "/settings.json") << settings;
  // A journey that runs at the same time may take the port between the look and the start.
  constexpr int kTries = 5;
  for (int tried = 0; tried < kTries; ++tried) {
    port_ = pickPort(7, [](int port) { return !accepts(port); });
    if (!port_) throw std::runtime_error("no free port for the services");
    if (withRooms) {
      roomsPort_ = pickPort(11, [&](int port) { return port != port_ && udpFree(port); });
      if (!roomsPort_) throw std::runtime_error("no free port for the rooms");
    }
    if (start()) return;
    // When the rooms process was the one that ended, the services still run on the old port and
    // must go before the next try. The rooms need no stopping here, as `awaitServer` has already
    // reaped them.
    stop(SIGKILL);
  }
  throw std::runtime_error("the services found no port of their own: " + log());
}

ServicesServer::~ServicesServer() { stop(SIGTERM); }

std::string ServicesServer::address() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::string ServicesServer::roomsAddress() const {
  return roomsPort_ ? fmt::format("127.0.0.1:{}", roomsPort_) : std::string();
}

std::unique_ptr<Database> ServicesServer::openDatabase() const {
  return std::make_unique<Database>(data_.path() + "/services.db", database_.connection(), 1);
}

std::vector<std::string> ServicesServer::outbox() const {
  const std::unique_ptr<Database> database = openDatabase();
  soci::session sql(database->pool());
  std::vector<std::string> mails;
  soci::rowset<soci::row> rows =
      (sql.prepare << "SELECT recipient, body FROM mail_outbox ORDER BY created_at");
  for (const soci::row& row : rows) {
    mails.push_back(row.get<std::string>(0) + "\n" + row.get<std::string>(1));
  }
  return mails;
}

std::vector<std::string> ServicesServer::records() const {
  const std::unique_ptr<Database> database = openDatabase();
  soci::session sql(database->pool());
  std::vector<std::string> infos;
  soci::rowset<std::string> rows =
      (sql.prepare << "SELECT info FROM transactions ORDER BY created_at");
  for (const std::string& info : rows) infos.push_back(info);
  return infos;
}

std::string ServicesServer::log() const {
  std::stringstream text;
  for (const char* name : {"/log", "/rooms-log"}) {
    std::ifstream file(data_.path() + name);
    if (file) text << file.rdbuf();
  }
  return text.str();
}

// SIGKILL ends only the services: a rooms process of its own runs on, and `start` leaves it alone.
// The ports stay as they were, so the rooms still reach the services at the address they were
// given.
void ServicesServer::killAndRestart() {
  stop(SIGKILL);
  if (!start()) throw std::runtime_error("the services did not start again: " + log());
}

bool ServicesServer::start() {
  std::vector<std::string> serving{"--services-port", std::to_string(port_), "--roles", "services"};
  if (roomsPort_ && !roomsApart_) {
    // Replaces the value after `--roles`, which is last in the list only until further arguments
    // are appended.
    serving.back() = "services,rooms";
    serving.insert(serving.end(), {"--rooms-port", std::to_string(roomsPort_)});
  }
  if (!database_.connection().empty()) {
    serving.insert(serving.end(), {"--database", database_.connection()});
  }
  // Another server's port answers as well as its own would: this one's log says that it listens,
  // after what earlier runs on the folder wrote.
  const std::string services = fmt::format("services on 127.0.0.1:{}", port_);
  const std::string rooms = fmt::format("rooms on 127.0.0.1:{}", roomsPort_);
  const bool bothRoles = roomsPort_ && !roomsApart_;
  // Measured before the launch, since the log is appended to. After `killAndRestart` a log of 900
  // bytes already holds the first run's line for the same port; only what follows byte 900 counts
  // for the new process.
  const std::size_t logged = readLog("/log").size();
  pid_ = launch("/log", serving);
  const auto servicesListen = [&] {
    const std::string said = readLog("/log").substr(logged);
    return contains(said, services) && (!bothRoles || contains(said, rooms));
  };
  if (!awaitServer(servicesListen, pid_, "the services")) return false;
  if (!roomsApart_ || roomsPid_ > 0) return true;
  // The rooms process shares the folder's ticket key, which the services made, and nothing else.
  const std::size_t roomsLogged = readLog("/rooms-log").size();
  roomsPid_ = launch("/rooms-log", {"--rooms-port", std::to_string(roomsPort_), "--services-url",
                                    address(), "--roles", "rooms"});
  const auto roomsListen = [&] {
    return contains(readLog("/rooms-log").substr(roomsLogged), rooms);
  };
  return awaitServer(roomsListen, roomsPid_, "the rooms");
}

int ServicesServer::launch(const std::string& logName, std::vector<std::string> arguments) const {
  const std::string program =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skyrend-server").string();
  arguments.insert(arguments.begin(), {program, "--data", data_.path(), "--bind", "127.0.0.1"});
  std::vector<char*> argv;
  // These pointers lead into the strings of `arguments`, so that list must not change from here
  // until `execv`.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string logFile = data_.path() + logName;
  const int pid = fork();
  if (pid == 0) {
    // Append mode keeps the output of earlier runs, on which the offsets taken in `start` rely.
    std::FILE* log = std::fopen(logFile.c_str(), "a");
    dup2(fileno(log), STDOUT_FILENO);
    dup2(fileno(log), STDERR_FILENO);
    execv(program.c_str(), argv.data());
    // Reached only if `execv` fails. Without it the child would go on as a second copy of the
    // test; `_exit` also skips the exit handlers and stream buffers copied from the parent.
    // `awaitServer` then sees a server that ended early.
    _exit(127);
  }
  return pid;
}

bool ServicesServer::awaitServer(const std::function<bool()>& listening, int& pid,
                                 const std::string& what) const {
  constexpr int kLongestStartUp =
      60'000;  // ms, for a server under the sanitizers on a busy machine
  for (int waited = 0; !listening(); waited += 20) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      // The process is reaped now and its id may be given to another, so `stop` must not signal
      // it.
      pid = -1;
      return false;
    }
    if (waited > kLongestStartUp) throw std::runtime_error(what + " did not start: " + log());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string ServicesServer::readLog(const std::string& name) const {
  std::ifstream file(data_.path() + name);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Ends the rooms before the services that they report to, unless the signal is SIGKILL, which
// spares them. Each `waitpid` blocks until the process is gone, so its port and files are released
// on return.
void ServicesServer::stop(int signal) {
  if (signal != SIGKILL && roomsPid_ > 0) {
    kill(roomsPid_, signal);
    waitpid(roomsPid_, nullptr, 0);
    roomsPid_ = -1;
  }
  // Besides making a second call harmless, this keeps -1 from `kill`, which would signal every
  // process that the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

Outcome play(const ServicesServer& server, const TempFolder& data, const std::string& script) {
  return runProgram(fmt::format("SKYREND_SERVICES={} skyrend-drive --verbose --real-time --data {}",
                                server.address(), data.path()),
                    script);
}

}  // namespace skyrend
