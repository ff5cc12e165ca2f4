/*
 * Starts the real server as a child process, kills it while eight threads are buying, starts it
 * again on the same folder, port and database, and then checks the tables against each other and
 * against the player's gold. ServerProcess owns the child; the threads share one client, a stop
 * flag and a mutex-guarded set of the instance ids whose replies arrived. The threads are joined
 * before that set is read, and the second server is stopped before the tables and the log are.
 */
#include <fcntl.h>
#include <signal.h>
#include <soci/soci.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "server/storage/database.h"
#include "server/support/on_each_database.h"
#include "server/support/services_client.h"
#include "support/temp_folder.h"

extern char** environ;

namespace skyrend {
namespace {

/// A real `skyrend-server` with the services role alone, in a process of its own.
class ServerProcess {
 public:
  ServerProcess(const std::string& folder, int port, const std::string& database) : port_(port) {
    // The server is looked for beside the test binary, which /proc/self/exe links to, so the
    // working directory does not matter.
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skyrend-server").string();
    std::vector<std::string> arguments{
        program,     "--roles",         "services",          "--data", folder, "--bind",
        "127.0.0.1", "--services-port", std::to_string(port)};
    if (!database.empty()) {
      arguments.push_back("--database");
      arguments.push_back(database);
    }
    // These pointers lead into the strings of `arguments`, so they are taken only after its last
    // push_back; a later one could move the strings. The list must end with a null.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = folder + "/server.log";
    // Appending keeps the first process's log when a second one starts on the same folder.
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
  }

  ~ServerProcess() { kill(SIGTERM); }

  /// Waits until the server answers, for at most ten seconds.
  bool ready() const {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (ServicesClient(port_).get("/Time.php").status == 200) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  void kill(int signal) {
    // Signalling pid 0 would hit the test's own process group. The destructor also comes here
    // after an explicit kill, when pid_ is already 0.
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int port_;
};

class Crash : public OnEachDatabase {};

TEST_P(Crash, KillingTheServerDuringPurchasesLeavesEachWhollyRecordedOrWhollyAbsent) {
  constexpr int kClients = 8;
  // Enough that no purchase fails for want of gold: 8 clients times 5000 purchases at 5000 G at
  // most is 200,000,000.
  constexpr std::int64_t kStartingGold = 2'000'000'000;
  // Vehicles of the shipped price list, at its prices in G.
  constexpr std::pair<const char*, int> kItems[] = {
      {"US_P40", 1000}, {"US_P39", 2000}, {"P38", 3000}, {"US_P51D", 5000}};
  const TempFolder folder;
  const TestDatabase database(GetParam());
  // Each database has its own hundred ports, and the process id picks one: parameter 1 and pid
  // 12345 give 19600 + 100 + 45 = 19745.
  const int port = 19600 + static_cast<int>(GetParam()) * 100 + getpid() % 100;

  auto server = std::make_unique<ServerProcess>(folder.path(), port, database.connection());
  ASSERT_TRUE(server->ready());
  ServicesClient buyer(port);
  const std::string playerId(buyer.loginDevice("device-A").at("playerId").as_string());
  ASSERT_EQ(buyer.call("AddVirtualCurrency", {{"currency", "G"}, {"amount", kStartingGold}}).status,
            200);

  std::atomic<bool> stopping = false;
  std::mutex guard;
  std::set<std::string> confirmed;  // purchases whose reply arrived
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      for (int n = 0; !stopping && n < 5000; ++n) {
        const ServicesReply reply =
            buyer.call("PurchaseItem", {{"itemId", kItems[(i + n) % std::size(kItems)].first},
                                        {"currency", "G"},
                                        {"price", kItems[(i + n) % std::size(kItems)].second}});
        if (reply.status == 200) {
          const std::lock_guard<std::mutex> lock(guard);
          confirmed.insert(std::string(reply.json().at("instanceId").as_string()));
        }
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // The kill comes before `stopping` is set, so that it falls among running purchases.
  server->kill(SIGKILL);
  stopping = true;
  for (std::thread& client : clients) client.join();
  // With hardly any confirmed purchase the checks below would prove little.
  ASSERT_GT(confirmed.size(), 10u);

  server = std::make_unique<ServerProcess>(folder.path(), port, database.connection());
  ASSERT_TRUE(server->ready());
  const std::string gold(
      buyer.call("GetPlayerData").json().at("data").at("player_goldMedal_amount").as_string());
  server->kill(SIGTERM);

  Database storage(folder.path() + "/services.db", database.connection(), 1);
  soci::session sql(storage.pool());
  std::int64_t spent = 0;
  int purchases = 0;
  int items = 0;
  int matched = 0;
  // SUM over no rows is null, which COALESCE turns into 0.
  sql << "SELECT COALESCE(SUM(price), 0), COUNT(*) FROM purchases", soci::into(spent),
      soci::into(purchases);
  sql << "SELECT COUNT(*) FROM inventory", soci::into(items);
  sql << "SELECT COUNT(*) FROM inventory JOIN purchases "
         "ON inventory.instance_id = purchases.instance_id",
      soci::into(matched);
  EXPECT_EQ(purchases, items);
  EXPECT_EQ(matched, items);
  // Unconfirmed purchases count too: if the table's prices add up to 6000, the gold must be
  // 1,999,994,000.
  EXPECT_EQ(std::stoll(gold), kStartingGold - spent);
  for (const std::string& instance : confirmed) {
    int found = 0;
    sql << "SELECT COUNT(*) FROM purchases WHERE instance_id = :i", soci::use(instance),
        soci::into(found);
    EXPECT_EQ(found, 1) << "a confirmed purchase was lost";
  }

  std::stringstream log;
  log << std::ifstream(folder.path() + "/server.log").rdbuf();
  EXPECT_NE(log.str().find("POST /backend/PurchaseItem 200"), std::string::npos);
  EXPECT_EQ(log.str().find(buyer.session()), std::string::npos);
}

ON_EACH_DATABASE(Crash);

}  // namespace
}  // namespace skyrend
