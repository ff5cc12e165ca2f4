/*
 * Runs the room server and games as child processes, and talks to them through files and a pipe.
 * Each child starts through spawnShell, which sends its output to a file; waiting for a child to
 * be ready or to answer means reading that file again and again. A game also gets a pipe as its
 * standard input, and closing it ends the game's commands. A pid_ of 0 means there is no child
 * left to signal or to reap, so whatever reaps one in a class here also clears it.
 */
#include "support/online_world.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "server/tickets/ticket.h"
#include "services/realtime/realtime.h"

// POSIX leaves it to the program to declare this; the children inherit the environment through it.
extern char** environ;

namespace skyrend {
namespace {

// The online journeys' share of this machine's ports.
constexpr int kFirstPort = 18000;
constexpr int kLastPort = 18999;
// A server under the sanitizers on a busy machine may take seconds to listen.
constexpr auto kLongestStartUp = std::chrono::seconds(60);

// The folder of the running test program, so the game's programs are found beside it whatever the
// working directory is.
std::string programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

/// Runs a shell command line with the game's programs on the path; its output goes to `log`.
pid_t spawnShell(const std::string& line, const std::string& log, int* input) {
  int pipeEnds[2] = {-1, -1};
  // Close-on-exec keeps the pipe's ends out of other children. One that held a copy of the write
  // end would keep this game from seeing the end of its input.
  if (input && ::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input) posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  // Truncating matters when a server is tried on the next port: the log then holds nothing of the
  // attempt before. Standard output must be opened before standard error is made a copy of it.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // `exec` replaces the shell by the program, so the returned pid, the signals sent to it and its
  // exit status are the program's own.
  const std::string withPath = fmt::format("PATH='{}':$PATH; exec {}", programFolder(), line);
  const char* argv[] = {"/bin/sh", "-c", withPath.c_str(), nullptr};
  pid_t pid = 0;
  const int failed =
      posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The read end is now the child's alone; the write end passes to the caller, who closes it to
  // end the input.
  if (input) {
    ::close(pipeEnds[0]);
    *input = pipeEnds[1];
  }
  // This concerns the shell only. A program that cannot be found shows later, as a shell that
  // exited with 127.
  if (failed) throw std::runtime_error("cannot start " + line);
  return pid;
}

// Does not block. It reaps the child, so it returns true only once for a pid, and the caller must
// then forget that pid. A child ended by a signal gives the status -1.
bool exited(pid_t pid, int* status = nullptr) {
  int raw = 0;
  if (::waitpid(pid, &raw, WNOHANG) != pid) return false;
  if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return true;
}

// A file that cannot be opened reads as empty, so callers may poll before there is any output.
std::string readFile(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

/// Whether the server of that log came to listen: false if it ended first, as on a port in use.
bool cameToListen(pid_t pid, const std::string& log) {
  const auto end = std::chrono::steady_clock::now() + kLongestStartUp;
  while (std::chrono::steady_clock::now() < end) {
    if (contains(readFile(log), "rooms on ")) return true;
    if (exited(pid)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // The child is killed and reaped before this because the throw leaves the constructor of
  // ServerProcess, whose destructor then does not run.
  throw std::runtime_error("the room server did not start: " + readFile(log));
}

}  // namespace

void keepTicket(const std::string& dataFolder, const std::string& ticket) {
  Device::openDataFolder(dataFolder);
  Credentials::set(Realtime::kTicketKey, ticket);
  Device::closeDataFolder();
}

// The server

ServerProcess::ServerProcess() {
  // Starting from the process id spreads parallel test programs over the range. Process 12345
  // starts at 18000 + 12345 % 999 = 18357; the loop goes up to 18999, wraps to 18000 and tries
  // each port once.
  const int start = kFirstPort + static_cast<int>(::getpid() % (kLastPort - kFirstPort));
  for (int tried = 0; tried <= kLastPort - kFirstPort; ++tried) {
    port_ = kFirstPort + (start - kFirstPort + tried) % (kLastPort - kFirstPort + 1);
    const std::string log = data_.path() + "/log";
    pid_ = spawnShell(fmt::format("skyrend-server --roles rooms --bind 127.0.0.1 --rooms-port {} "
                                  "--data '{}'",
                                  port_, data_.path()),
                      log, nullptr);
    if (cameToListen(pid_, log)) return;
  }
  pid_ = 0;
  throw std::runtime_error("no free port for a room server");
}

// The server is waited for here, before the member data_ is destroyed, so it does not outlive its
// folder object.
ServerProcess::~ServerProcess() {
  if (pid_ == 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

// Only for a server that is still running: with a pid of 0, kill would signal the caller's whole
// process group.
void ServerProcess::crash() {
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = 0;
}

// Signs with the key file in the server's own data folder, with a time one hour ahead. The
// callsign serves as both of the first two fields.
std::string ServerProcess::ticket(const std::string& callsign) const {
  return TicketKey::loadOrCreate(data_.path() + "/ticket.key")
      .sign({callsign, callsign, "", std::time(nullptr) + 3600});
}

// A game

GameProcess::GameProcess(const ServerProcess& server, const std::string& callsign,
                         const std::string& command) {
  // The ticket has to be in the folder before the game starts there.
  keepTicket(data_.path(), server.ticket(callsign));
  pid_ =
      spawnShell(fmt::format("{} --server {} --data '{}'", command, server.address(), data_.path()),
                 data_.path() + "/output", &input_);
}

GameProcess::GameProcess(const std::string& services, const std::string& rooms,
                         const std::string& dataFolder, const std::string& command)
    : folder_(dataFolder) {
  // `env` is needed because the line is run by `exec`, which would take a leading assignment for
  // the program's name.
  pid_ = spawnShell(fmt::format("env SKYREND_SERVICES='{}' {} --server {} --data '{}'", services,
                                command, rooms, folder_),
                    folder_ + "/output", &input_);
}

GameProcess::~GameProcess() {
  // Closed first, so that the game sees the end of its input even before it is told to terminate.
  if (input_ >= 0) ::close(input_);
  if (pid_ != 0 && !exited(pid_)) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

// The added newline completes the last command. A write that takes only part of the text counts as
// a failure.
void GameProcess::send(const std::string& commands) {
  const std::string lines = commands + "\n";
  if (::write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) {
    throw std::runtime_error("the game no longer reads its commands");
  }
}

std::string GameProcess::output() const { return readFile(folder_ + "/output"); }

std::string GameProcess::lastLines(std::size_t count) const {
  const std::string all = output();
  std::size_t start = all.size();
  // A last line ended by its newline is one line, not two.
  if (start > 0 && all[start - 1] == '\n') --start;
  // Each turn steps back to the newline before the current line. For "a\nb\nc\n" and a count of 2,
  // start goes from 5 to 3 to 1, and the result is "b\nc\n".
  while (count-- > 0 && start != std::string::npos && start > 0) {
    start = all.rfind('\n', start - 1);
  }
  return start == std::string::npos || start == 0 ? all : all.substr(start + 1);
}

// Searches the output from its beginning, so words printed before the call count too. The last
// look catches what came during the final sleep.
bool GameProcess::awaitOutput(const std::string& words, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (contains(output(), words)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return contains(output(), words);
}

bool GameProcess::awaitOutput(const std::string& words, double seconds, Driver& meanwhile) const {
  // The output is read a few times a second, as by the wait above; the game runs every frame.
  int frames = 0;
  const auto printed = [&] { return ++frames % 6 == 0 && contains(output(), words); };
  try {
    meanwhile.waitUntil(printed, static_cast<float>(seconds), words);
  } catch (const DriveError&) {
    // Words printed since the last sixth frame would otherwise be missed.
    return contains(output(), words);
  }
  return true;
}

bool GameProcess::play(const std::string& script, const std::string& answer, double seconds) {
  return reaches(script, answer + " = ", seconds);
}

bool GameProcess::reaches(const std::string& script, const std::string& answer, double seconds) {
  // Measured before sending, so that an equal answer from an earlier script does not count.
  const std::size_t before = output().size();
  // For "Scene.name = MainUI" this sends "get Scene.name"; the whole text is then looked for in
  // the output.
  send(script + "\nget " + answer.substr(0, answer.find(" = ")));
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (output().find(answer, before) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

void GameProcess::crash() {
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = 0;
}

// The input is set to -1 so that the destructor does not close that descriptor again. On a
// time-out pid_ stays set, which leaves it to the destructor to terminate the game.
int GameProcess::finish(double seconds) {
  ::close(std::exchange(input_, -1));
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = -1;
  while (std::chrono::steady_clock::now() < end) {
    if (exited(pid_, &status)) {
      pid_ = 0;
      return status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return -1;
}

// The kind is pasted in without quotes, so one of several words must bring its own, as
// toTheRoomBrowser does.
std::string toTheBattleMenu(const std::string& kind) {
  return fmt::format(R"(tap Continue within 5
expect-text "Welcome to Skyrend" within 3
tap No
tap OK
tap "To battle"
tap {} within 1)",
                     kind);
}

std::string toTheRoomBrowser(const std::string& map) {
  return toTheBattleMenu("\"Online battle\"") + fmt::format(R"(
tap Difficulty
tap Historical
tap {}
expect Scene.name == MainGamePlay within 10
expect "Room Select:Object.active" == true within 20)",
                                                            map);
}

}  // namespace skyrend
