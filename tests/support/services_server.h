#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/support/test_database.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace skyrend {

class Database;

/// A real skyrend-server running its services, and with `withRooms` its rooms as well, in a
/// process of its own on a fresh data folder, for as long as this lives. With `roomsApart` the
/// rooms run in a second process that reports its rooms to the first, as on a larger cluster.
/// Its services keep their data in SQLite in that folder, or, where SKYREND_TEST_POSTGRES names a
/// server, in a PostgreSQL database of their own that is dropped after; the rooms keep none.
class ServicesServer {
 public:
  /// `settings` is the server's settings.json.
  explicit ServicesServer(const std::string& settings = "{}", bool withRooms = false,
                          bool roomsApart = false);
  ~ServicesServer();
  ServicesServer(const ServicesServer&) = delete;

  /// "http://127.0.0.1:PORT".
  std::string address() const;
  int port() const { return port_; }
  /// "127.0.0.1:PORT" of its rooms, whose tickets its services sign; empty without them.
  std::string roomsAddress() const;
  /// Its log so far, and that of its rooms process when they run apart.
  std::string log() const;
  /// The mails it has queued, each as its recipient, a line break and its body.
  std::vector<std::string> outbox() const;
  /// The info texts of the transaction records it keeps, oldest first.
  std::vector<std::string> records() const;
  /// Ends it at once, as a crash would, and starts it again on the same data.
  void killAndRestart();

 private:
  /// False if a server ended before it listened, as on a port that another took meanwhile.
  bool start();
  void stop(int signal);
  /// Starts skyrend-server on the data folder with those arguments as well, its output going to
  /// that file of the folder; the process's id.
  int launch(const std::string& logName, std::vector<std::string> arguments) const;
  /// Waits for the server of that process to be `listening`: false, and no process, if it ended
  /// first. Throws with the log if it takes a minute.
  bool awaitServer(const std::function<bool()>& listening, int& pid, const std::string& what) const;
  /// That log file of the folder as it stands.
  std::string readLog(const std::string& name) const;

  /// Opens the services' database, as the server does, with one connection.
  std::unique_ptr<Database> openDatabase() const;

  TempFolder data_;
  TestDatabase database_;
  int port_ = 0;
  int roomsPort_ = 0;
  bool roomsApart_ = false;
  int pid_ = -1;
  int roomsPid_ = -1;
};

/// One run of the game against the server, in `data`, at the wall clock's pace, from boot to its
/// end.
Outcome play(const ServicesServer& server, const TempFolder& data, const std::string& script);

}  // namespace skyrend
