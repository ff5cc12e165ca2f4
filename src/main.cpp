/*
 * Starts the game from the command line and tidies up after it. run() reads the options, opens the
 * content and data folders, sets the transport, the window and the random stream, and then stays
 * in the game loop until it ends. main() closes the scene and the data folder whether run()
 * returned or threw.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/base/memory.h"
#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/loop/game_loop.h"
#include "game/online/online_services.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

int run(int argc, char** argv) {
  std::string content = ContentFiles::defaultFolder();
  std::string data = Device::defaultDataFolder();
  std::vector<int> size{Screen::width(), Screen::height()};
  // Differs from run to run unless --seed replaces it; the same seed gives gameRandom the same
  // starting state.
  std::uint64_t seed = std::random_device()();
  bool fullscreen = false;
  bool verbose = false;
  std::string server;

  CLI::App app("Skyrend, a Second World War combat flight simulator.");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("skyrend: {}\n", error.what());
  });
  app.add_option("--size", size, "Of the window, WxH")->delimiter('x')->expected(2);
  app.add_flag("--fullscreen", fullscreen, "F11 switches too");
  app.add_option("--data", data, "Where settings and progress are kept")->capture_default_str();
  app.add_option("--content", content, "The game's content folder");
  app.add_option("--seed", seed, "Of the game's random numbers");
  app.add_flag("--verbose", verbose, "Print the whole log");
  app.add_option(
      "--server", server,
      "HOST[:PORT] of the room server for every region; without it, the preferences say");
  // Returns from run() on a bad option or --help, before a folder is opened or a transport made.
  CLI11_PARSE(app, argc, argv);
  // Empty means that the option was not given, which is no error; text that does not parse is one.
  const auto address = server.empty() ? std::nullopt : ServerAddress::parse(server);
  if (!server.empty() && !address) {
    throw std::runtime_error(fmt::format("--server wants HOST or HOST:PORT, not \"{}\"", server));
  }
  // The services run beside the rooms, on their own port.
  if (address) OnlineServices::useHost(address->host);

  if (verbose) Log::setThreshold(LogLevel::Info);
  ContentFiles::open(content);
  Device::openDataFolder(data);
  Realtime::setTransport(std::make_unique<EnetTransport>(EnetTransport::fromPreferences(server)));
  Screen::setSize(size[0], size[1]);
  gameRandom() = RandomStream(seed);
  runGameLoop("Skyrend", "boot", fullscreen);
  return 0;
}

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  skyrend::useLargePages(argv);
  // Stays 1 if run() throws, so the caller of the process sees the failure.
  int status = 1;
  try {
    status = skyrend::run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skyrend: {}\n", failure.what());
  }
  // The scene goes while the data folder is still open, so this order matters to whatever its
  // objects save on their way out.
  skyrend::Scene::shutDown();
  skyrend::Device::closeDataFolder();
  return status;
}
