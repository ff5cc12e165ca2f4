#pragma once

#include <sys/types.h>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace skyrend {

/// A driver script from the first start of the game to the menu of that kind of battle.
std::string toTheBattleMenu(const std::string& kind);

/// A driver script from the first start of the game to the room browser of a Historical battle over
/// that map.
std::string toTheRoomBrowser(const std::string& map);
/// Driver lines in the room browser: the pilot makes a room of its own, or picks the first room of
/// the list, and the browser closes on the way to the battle.
constexpr const char* kMakeARoom = R"(
tap "Create New Room"
expect "Room Select:Object.active" == false within 10)";
constexpr const char* kPickTheFirstRoom = R"(
tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10)";
/// Driver lines in the battle: the pilot waits until the battle has given it its aircraft, which
/// comes a while after the loading panel has gone, longer on a busy machine; a key or a tilt before
/// that reaches nothing.
constexpr const char* kAwaitTheAircraft = R"(
expect "Auto Button:Object.active" == true within 60)";
/// ... and then lets the autopilot fly it.
constexpr const char* kEngageTheAutopilot = R"(
tap "Auto Button" within 60)";

/// A real `skyrend-server` in a process of its own, in a fresh data folder, on a free port of the
/// online journeys' range of this machine.
class ServerProcess {
 public:
  ServerProcess();
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  std::string address() const { return fmt::format("127.0.0.1:{}", port_); }
  /// Signed with the key of the server's data folder, as the services would sign it.
  std::string ticket(const std::string& callsign) const;
  /// Ends it the way a crash would: `kill -9`.
  void crash();

 private:
  TempFolder data_;
  int port_ = 0;
  pid_t pid_ = 0;
};

/// A game in a process of its own, `skyrend-drive --real-time` by default, obeying the commands
/// that the test writes to it while it plays on.
class GameProcess {
 public:
  /// The ticket is kept in the game's credentials, where an operator would keep one.
  GameProcess(const ServerProcess& server, const std::string& callsign,
              const std::string& command = "skyrend-drive --real-time");
  /// A game that signs in to the services at `services` and gets its ticket for the rooms at
  /// `rooms` from them, as a player's does. It plays in `dataFolder`, which outlives it, so that
  /// the next game there finds what this one kept.
  GameProcess(const std::string& services, const std::string& rooms, const std::string& dataFolder,
              const std::string& command = "skyrend-drive --real-time");
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// Commands, one a line, executed in order while the game goes on.
  void send(const std::string& commands);
  /// Whether it printed that within so many seconds of the wall clock.
  bool awaitOutput(const std::string& words, double seconds) const;
  /// Likewise, while the game of this process plays on meanwhile: a game left without frames
  /// neither sends its requests nor reads their answers, which time out when it looks again.
  bool awaitOutput(const std::string& words, double seconds, Driver& meanwhile) const;
  /// Sends a script followed by a `get` of `answer`, and tells whether the game printed the
  /// answer, and so played the script through, within so many seconds.
  bool play(const std::string& script, const std::string& answer, double seconds);
  /// Likewise, for an answer of a value ("name = value"): whether the game printed just that.
  bool reaches(const std::string& script, const std::string& answer, double seconds);
  std::string output() const;
  /// The last lines of it, for a failure's message: where a script stopped is at the end, and the
  /// whole of a long output would be cut before it.
  std::string lastLines(std::size_t count = 40) const;
  /// Closes its input, which ends a driver, and waits for its exit status.
  int finish(double seconds = 20);
  /// Ends it the way a crash or a pulled plug would: `kill -9`, with no goodbye to the server.
  void crash();
  const std::string& dataFolder() const { return folder_; }

 private:
  TempFolder data_;
  std::string folder_ = data_.path();
  pid_t pid_ = 0;
  int input_ = -1;
};

/// Puts a ticket into the credentials of a game's data folder. The folder must not be open.
void keepTicket(const std::string& dataFolder, const std::string& ticket);

}  // namespace skyrend
