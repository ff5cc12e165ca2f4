/*
 * Plays the game from a script, without a window. run() reads the options and opens the content,
 * then either checks it or hands over to play(), which builds the Driver and feeds it one line at
 * a time. A failed command travels up as an exception that names its line; main() prints it and
 * shuts the scene and the data folder down whether or not the run succeeded.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/real_time.h"
#include "engine/base/memory.h"
#include "engine/device/device.h"
#include "game/online/online_services.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

void play(const Driver::Options& options, const std::string& scriptPath,
          const std::string& server) {
  Driver driver(options);
  // After the data folder, whose preferences may name the servers.
  Realtime::setTransport(std::make_unique<EnetTransport>(EnetTransport::fromPreferences(server)));
  if (options.realTime) {
    RealTime::play(driver, scriptPath);
    return Device::announceQuit();
  }
  std::ifstream file(scriptPath);
  // For an empty path the file stream fails to open and is left alone; the commands then come from
  // standard input.
  std::istream& script = scriptPath.empty() ? std::cin : file;
  int number = 0;
  // Quitting is tested first, so no further line is taken from the input once the game wants to
  // end.
  for (std::string line; !Device::quitRequested() && std::getline(script, line);) {
    // Blank lines count too, so the number matches the one an editor shows.
    ++number;
    try {
      driver.run(line);
    } catch (const DriveError& failure) {
      throw DriveError(fmt::format("line {}: {}", number, failure.what()));
    }
    // Into a pipe stdout is buffered; a program that steers the game needs each answer before it
    // sends the next command.
    std::fflush(stdout);
  }
  Device::announceQuit();
}

int run(int argc, char** argv) {
  Driver::Options options;
  std::string content = ContentFiles::defaultFolder();
  std::string scriptPath;
  // Starts from the defaults, so that without --size the options keep their values. "1280x720" is
  // split at the x into 1280 and 720.
  std::vector<int> size{options.width, options.height};
  bool onlyCheck = false;
  bool verbose = false;

  CLI::App app("Plays Skyrend without a window, one command a line.");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("skyrend-drive: {}\n", error.what());
  });
  app.add_option("script", scriptPath, "Without one, standard input")->check(CLI::ExistingFile);
  app.add_option("--seed", options.seed);
  app.add_option("--data", options.dataFolder, "Where settings and progress are kept");
  app.add_option("--content", content);
  app.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->allow_extra_args(false);
  app.add_option("--record", options.recording, "Mix the sound into this WAV file");
  app.add_flag("--check-content", onlyCheck, "Load every scene and template");
  app.add_flag("--verbose", verbose, "Print the whole log");
  std::string server;
  app.add_option("--server", server, "HOST[:PORT] of the room server, for every region");
  app.add_flag("--real-time", options.realTime,
               "Keep to the wall clock and read commands as they come, to play with a server");
  // Returns from run() on a bad option or on --help, before any content is opened.
  CLI11_PARSE(app, argc, argv);
  const auto address = server.empty() ? std::nullopt : ServerAddress::parse(server);
  if (!server.empty() && !address) {
    throw std::runtime_error(fmt::format("--server wants HOST or HOST:PORT, not \"{}\"", server));
  }
  // The services run beside the rooms, on their own port.
  if (address) OnlineServices::useHost(address->host);
  options.width = size[0];
  options.height = size[1];

  if (verbose) Log::setThreshold(LogLevel::Info);
  ContentFiles::open(content);
  if (onlyCheck) {
    fmt::print("Checked {} scenes and templates.\n", checkContent());
  } else {
    play(options, scriptPath, server);
  }
  return 0;
}

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  using namespace skyrend;
  useLargePages(argv);
  // Stays 1 if run() throws.
  int status = 1;
  try {
    status = run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skyrend-drive: {}\n", failure.what());
  }
  // The Driver was local to play(), so it is already destroyed here, after an exception as well.
  Scene::shutDown();
  Device::closeDataFolder();
  // A run that ended well still fails if the log holds errors; a status other than 0 is passed on.
  return status == 0 && Log::errorCount() > 0 ? 1 : status;
}
